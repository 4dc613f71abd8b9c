/*
 * Keeps a stack of child controllers and shows the view of the top one. Each operation changes the
 * stack and parent links first, then calls show() once to swap the views and send the appearance
 * calls. With animation, only the closing appearance calls wait for the transition; the stack and
 * views have already changed.
 */
#include "platform/uikit/NavigationController.hpp"

#include "platform/foundation/MainQueue.hpp"

namespace platform {

std::shared_ptr<NavigationController> NavigationController::create(const std::shared_ptr<ViewController>& root) {
    auto nav = std::make_shared<NavigationController>();
    // The action holds the controller weakly because the controller holds the gesture; a strong
    // capture would form a cycle and keep both alive.
    std::weak_ptr<NavigationController> weak = nav;
    nav->popGesture_->setAction([weak](GestureRecognizer&) {
        if (auto n = weak.lock(); n && n->stack_.size() > 1) n->popViewController(true);
    });
    if (root) nav->setViewControllers({root}, false);
    return nav;
}

void NavigationController::loadView() {
    ViewController::loadView();
    viewIfLoaded()->addGestureRecognizer(popGesture_);
}

bool NavigationController::onScreen() { return isViewLoaded() && view()->window() != nullptr; }

std::vector<std::shared_ptr<ViewController>> NavigationController::visibleChildren() const {
    if (stack_.empty()) return {};
    return {stack_.back()};
}

void NavigationController::show(const std::shared_ptr<ViewController>& incoming,
                                const std::shared_ptr<ViewController>& outgoing, bool animated) {
    // Read once, so a begin call sent here is matched by its end call even if the controller
    // leaves the window meanwhile.
    bool visible = onScreen();
    if (outgoing && visible) outgoing->beginAppearance(false, animated);
    if (outgoing && outgoing->isViewLoaded()) outgoing->viewIfLoaded()->removeFromSuperview();
    if (incoming) {
        auto v = incoming->view();
        if (visible) incoming->beginAppearance(true, animated);
        v->setFrame(view()->bounds());
        view()->addSubview(v);
        v->layoutIfNeeded();
    }
    if (!visible) return;
    // Captured by value, so both controllers outlive a delayed run even after a pop has dropped
    // one from the stack.
    auto finish = [incoming, outgoing, animated] {
        if (outgoing) outgoing->endAppearance(false, animated);
        if (incoming) incoming->endAppearance(true, animated);
    };
    if (animated) MainQueue::shared().asyncAfter(transitionDuration, finish);
    else finish();
}

void NavigationController::setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers,
                                              bool animated) {
    // The list may be this stack itself (a caller passing viewControllers() back): keep a copy
    // before the stack is emptied.
    const std::vector<std::shared_ptr<ViewController>> next = controllers;
    auto outgoing = topViewController();
    for (auto& c : stack_) c->removeFromParent();
    stack_.clear();
    for (auto& c : next) {
        if (!c) continue;
        addChild(c);
        stack_.push_back(c);
    }
    auto incoming = topViewController();
    // With the same top controller there is nothing to swap: going from [A, B] to [C, B] changes
    // only what lies beneath B.
    if (incoming != outgoing) show(incoming, outgoing, animated);
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
    if (!controller) return;
    for (auto& c : stack_) {
        // A controller already on the stack is not pushed twice; the call does nothing.
        if (c == controller) return;
    }
    auto outgoing = topViewController();
    addChild(controller);
    stack_.push_back(controller);
    show(controller, outgoing, animated);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    // The root is never popped, so topViewController() below has a controller to show.
    if (stack_.size() < 2) return nullptr;
    auto outgoing = stack_.back();
    stack_.pop_back();
    outgoing->removeFromParent();
    show(topViewController(), outgoing, animated);
    return outgoing;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
    std::vector<std::shared_ptr<ViewController>> popped;
    if (stack_.size() < 2) return popped;
    auto outgoing = stack_.back();
    while (stack_.size() > 1) {
        // Inserting at the front keeps stack order: [A, B, C, D] returns [B, C, D]. Only D gets a
        // transition, as B and C were covered.
        popped.insert(popped.begin(), stack_.back());
        stack_.back()->removeFromParent();
        stack_.pop_back();
    }
    show(topViewController(), outgoing, animated);
    return popped;
}

bool NavigationController::swipeBack() {
    if (stack_.size() < 2) return false;
    auto before = stack_.size();
    popGesture_->recognize();
    // The stack size is compared because recognize() reports only that the gesture was allowed,
    // not that a controller was popped.
    return stack_.size() < before;
}

} // namespace platform
