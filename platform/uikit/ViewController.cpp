/*
 * Drives a controller's life on screen: its root view is made on first access, presentation and
 * dismissal put that view into a window or take it out, and appearance calls bracket each change
 * and reach the children a container shows. A presentation is recorded on the outermost container,
 * which holds the presented controller strongly, while the link back is weak, so the two don't
 * keep each other alive. The same parent and presenter links decide which context an outside event
 * runs in.
 */
#include "platform/uikit/ViewController.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/QueueContext.hpp"
#include "platform/uikit/NavigationController.hpp"
#include "platform/uikit/TabBarController.hpp"
#include "platform/uikit/Window.hpp"

#include <algorithm>

namespace platform {

Rect mainScreenBounds() { return Rect(0, 0, 375, 812); }

// The view is stored before viewDidLoad runs, so a viewDidLoad that calls view() gets the same
// view. An overriding loadView must set the view before it calls view(), which would otherwise
// call loadView again.
std::shared_ptr<View> ViewController::view() {
    if (!view_) {
        loadView();
        // Covers an override of loadView that sets no view, so callers can rely on a non-null
        // result.
        if (!view_) view_ = std::make_shared<View>(mainScreenBounds());
        // Needs a shared pointer that already owns the controller. On a first access from a
        // constructor the link would stay empty, and deliverEvent could not find this screen from
        // its view.
        view_->owner_ = std::static_pointer_cast<ViewController>(weak_from_this().lock());
        viewDidLoad();
    }
    return view_;
}

void ViewController::loadView() {
    view_ = std::make_shared<View>(mainScreenBounds());
    view_->setBackgroundColor(Color::white());
}

std::shared_ptr<ViewController> ViewController::rootParent() {
    auto self = std::static_pointer_cast<ViewController>(weak_from_this().lock());
    while (self && self->parent()) self = self->parent();
    return self;
}

// The nearest link wins. A page inside a presented navigation controller has no link of its own,
// so the search climbs to the container and returns that one's presenter.
std::shared_ptr<ViewController> ViewController::presentingViewController() const {
    if (auto p = presenting_.lock()) return p;
    auto up = parent();
    return up ? up->presentingViewController() : nullptr;
}

std::shared_ptr<ViewController> ViewController::presentedViewController() const {
    if (presented_) return presented_;
    auto up = parent();
    return up ? up->presentedViewController() : nullptr;
}

// Without animation the step runs before this returns; with it, the step waits 0.3 seconds on the
// main queue, so callers must have changed the hierarchy already.
void ViewController::finishTransition(bool animated, std::function<void()> step) {
    if (animated) MainQueue::shared().asyncAfter(transitionDuration, std::move(step));
    else step();
}

// A refused presentation changes no links and never calls the completion.
void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated,
                             std::function<void()> completion) {
    if (!controller) return;
    auto host = rootParent();
    if (host->presented_) {
        Console::print("Attempt to present " + controller->className() + " on " + host->className() +
                       " which is already presenting " + host->presented_->className());
        return;
    }
    // The loaded check comes first so that asking for the window doesn't itself load the host's
    // view.
    auto window = host->isViewLoaded() ? host->view()->window() : nullptr;
    if (!window) {
        Console::print("Attempt to present " + controller->className() + " on " + host->className() +
                       " whose view is not in the window hierarchy");
        return;
    }
    host->presented_ = controller;
    controller->presenting_ = host;
    // Read once and captured below, so the host's begin and end calls stay paired even if the
    // style is changed during the transition.
    const bool covers = controller->coversPresenter();
    auto v = controller->view();
    v->setFrame(window->bounds());
    if (covers) host->beginAppearance(false, animated);
    controller->beginAppearance(true, animated);
    // The view goes into the window rather than into the host's view, so it lies beside the host's
    // view and above it. viewWillAppear has already run by now; viewDidAppear follows in the step
    // below.
    window->addSubview(v);
    v->setNeedsLayout();
    v->layoutIfNeeded();
    finishTransition(animated, [host, controller, covers, animated, completion = std::move(completion)] {
        if (covers) host->endAppearance(false, animated);
        controller->endAppearance(true, animated);
        if (completion) completion();
    });
}

// If A presents B and B presents C, calling this on A collects B, C and reverses it, so C
// disappears and leaves the window before B.
void ViewController::removeChain(bool animated, std::vector<std::shared_ptr<ViewController>>& removed) {
    // Caller: the presenter whose presented chain goes; topmost controller first.
    std::vector<std::shared_ptr<ViewController>> chain;
    for (auto c = presented_; c; c = c->presented_) chain.push_back(c);
    std::reverse(chain.begin(), chain.end());
    for (auto& c : chain) {
        c->beginAppearance(false, animated);
        if (c->view_) {
            // Text entry ends while the view is still in its window, and by force, so a first
            // responder that would refuse can't stay active in a removed view.
            c->view_->endEditing(true);
            c->view_->removeFromSuperview();
        }
    }
    // Links are cut only after every view is gone. The removed list then keeps the controllers
    // alive for their endAppearance call, since the presenters no longer hold them.
    for (auto& c : chain) {
        c->presenting_.reset();
        c->presented_.reset();
        removed.push_back(c);
    }
    presented_.reset();
}

// With A presenting B and B presenting C, dismiss on B closes C. On C, which presents nothing, the
// host moves down to B and C closes as well. With neither a presented controller nor a presenter,
// nothing happens and the completion isn't called.
void ViewController::dismiss(bool animated, std::function<void()> completion) {
    auto host = rootParent();
    if (!host->presented_) {
        auto presenter = host->presenting_.lock();
        if (!presenter) return;
        host = presenter;
    }
    // The presenter comes back into view when what covered it goes.
    const bool uncovers = host->presented_->coversPresenter();
    std::vector<std::shared_ptr<ViewController>> removed;
    // This clears the host's presented link, so the style of the controller directly above the
    // host has to be read before it.
    host->removeChain(animated, removed);
    if (uncovers) host->beginAppearance(true, animated);
    finishTransition(animated, [host, uncovers, removed, animated, completion = std::move(completion)] {
        for (auto& c : removed) c->endAppearance(false, animated);
        if (uncovers) host->endAppearance(true, animated);
        if (completion) completion();
    });
}

bool ViewController::isViewInWindow() const { return view_ && view_->window(); }

bool ViewController::coversPresenter() const {
    return modalPresentationStyle == ModalPresentationStyle::automatic ||
           modalPresentationStyle == ModalPresentationStyle::fullScreen;
}

// Leaving the old parent first keeps a child in one container at a time; adding it again to the
// same parent moves it to the end. Only the links change here, not the views.
void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
    if (!child || child.get() == this) return;
    child->removeFromParent();
    child->parent_ = std::static_pointer_cast<ViewController>(weak_from_this().lock());
    children_.push_back(child);
}

void ViewController::removeFromParent() {
    auto p = parent();
    if (!p) return;
    // Also keeps this controller alive: the erase below may drop the last other reference, and
    // parent_ is still reset after it.
    auto self = std::static_pointer_cast<ViewController>(weak_from_this().lock());
    auto& c = p->children_;
    c.erase(std::remove(c.begin(), c.end(), self), c.end());
    parent_.reset();
}

// The walk starts at the parent, so a navigation controller gets the one that holds it, not
// itself.
std::shared_ptr<NavigationController> ViewController::navigationController() const {
    for (auto p = parent(); p; p = p->parent()) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(p)) return nav;
    }
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (auto p = parent(); p; p = p->parent()) {
        if (auto tab = std::dynamic_pointer_cast<TabBarController>(p)) return tab;
    }
    return nullptr;
}

// Reads view_ directly, so walking the responder chain never loads a view.
std::shared_ptr<Responder> ViewController::nextResponder() const {
    if (view_) {
        if (auto s = view_->superview()) return s;
    }
    return parent();
}

// Loading first guarantees viewDidLoad before viewWillAppear. The children are asked for after the
// controller's own call, so a child it starts to show there is included.
void ViewController::beginAppearance(bool appearing, bool animated) {
    loadViewIfNeeded();
    if (appearing) viewWillAppear(animated);
    else viewWillDisappear(animated);
    for (auto& child : visibleChildren()) child->beginAppearance(appearing, animated);
}

void ViewController::endAppearance(bool appearing, bool animated) {
    if (appearing) viewDidAppear(animated);
    else viewDidDisappear(animated);
    for (auto& child : visibleChildren()) child->endAppearance(appearing, animated);
}

namespace {

/// The context `screen`'s events run inside: its own, else its shown children's own, else that of
/// the screen holding or presenting it.
std::optional<std::shared_ptr<const void>> contextOf(const ViewController& screen) {
    // An optional that holds a null pointer counts as an answer: it ends the search and means no
    // context, unlike nullopt, which passes the question on.
    if (auto own = screen.eventContext()) return own;
    auto children = screen.visibleChildren();
    // The last shown child is asked first, and only for its own context; its children are not
    // searched.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (auto own = (*child)->eventContext()) return own;
    if (auto parent = screen.parent()) return contextOf(*parent);
    if (auto presenter = screen.presentingViewController()) return contextOf(*presenter);
    return std::nullopt;
}

} // namespace

// The nearest view up the chain that is some controller's root view decides the screen. With no
// screen or no context found, the event runs directly.
void deliverEvent(const View& target, const std::function<void()>& event) {
    if (!event) return;
    std::shared_ptr<ViewController> screen;
    std::shared_ptr<View> holder;
    // The loop holds a plain pointer, so holder keeps the current superview alive while it is
    // examined.
    for (const View* view = &target; view && !screen; view = holder.get()) {
        screen = view->owningViewController();
        holder = view->superview();
    }
    auto context = screen ? contextOf(*screen) : std::nullopt;
    if (!context) return event();
    QueueContext::run(*context, event);
}

} // namespace platform
