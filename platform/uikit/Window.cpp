/*
 * Keeps the root controller's view at the bottom of a view tree and turns touches into events. A
 * touch is hit-tested, then delivered in the context of the touched view's screen, first to tap
 * recognisers up the superview chain and then to the view itself. The presentation chain is read
 * from the controllers' links on each call, so the window stores no copy that could go stale.
 */
#include "platform/uikit/Window.hpp"

#include "platform/uikit/Application.hpp"
#include "platform/uikit/ViewController.hpp"

namespace platform {

Window::Window() : Window(mainScreenBounds()) {}
Window::Window(Rect frame) : View(frame) {}

// Null until a shared pointer owns the window, so not usable from its constructor.
std::shared_ptr<Window> Window::window() const {
    return std::const_pointer_cast<Window>(std::static_pointer_cast<const Window>(weak_from_this().lock()));
}

void Window::setRootViewController(const std::shared_ptr<ViewController>& controller) {
    // Setting the same controller again must not repeat its appearance calls.
    if (root_ == controller) return;
    if (root_ && root_->isViewLoaded()) root_->viewIfLoaded()->removeFromSuperview();
    root_ = controller;
    if (!root_) return;
    auto v = root_->view();
    v->setFrame(bounds());
    root_->beginAppearance(true, false);
    // Index 0 keeps the root view beneath the views of presented controllers already in the
    // window.
    insertSubview(v, 0);
    v->layoutIfNeeded();
    root_->endAppearance(true, false);
}

void Window::makeKeyAndVisible() {
    auto self = std::static_pointer_cast<Window>(weak_from_this().lock());
    Application::shared().addWindow(self);
    Application::shared().setKeyWindow(self);
}

bool Window::isKeyWindow() const { return Application::shared().keyWindow().get() == this; }

std::vector<std::shared_ptr<ViewController>> Window::presentationChain() const {
    std::vector<std::shared_ptr<ViewController>> chain;
    for (auto c = root_; c; c = c->presentedViewController()) chain.push_back(c);
    return chain;
}

std::shared_ptr<ViewController> Window::topViewController() const {
    auto chain = presentationChain();
    return chain.empty() ? nullptr : chain.back();
}

std::shared_ptr<View> Window::sendTouch(Point p) {
    auto hit = hitTest(p);
    if (!hit) return nullptr;
    sendTouch(hit, p);
    return hit;
}

void Window::sendTouch(const std::shared_ptr<View>& view, Point p) {
    if (!view) return;
    deliverEvent(*view, [&] {
        for (auto v = view; v; v = v->superview()) {
            for (auto& r : v->gestureRecognizers()) {
                // A recogniser that returns false lets the search go on to the next one and then
                // to the ancestors. The first that handles the tap ends delivery, so the view gets
                // no touch calls.
                if (std::dynamic_pointer_cast<TapGestureRecognizer>(r) && r->recognize()) return;
            }
        }
        auto touch = std::make_shared<Touch>(window(), view, p);
        TouchSet touches{touch};
        Event event;
        view->touchesBegan(touches, &event);
        view->touchesEnded(touches, &event);
    });
}

} // namespace platform
