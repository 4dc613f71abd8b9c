#pragma once
// A stack of controllers with a navigation bar, push and pop, and the interactive pop gesture
// (an edge swipe that pops the top controller unless its delegate refuses).
#include "platform/uikit/ViewController.hpp"

namespace platform {

class NavigationController : public ViewController {
public:
    /// A navigation controller whose stack holds `root` (when given).
    static std::shared_ptr<NavigationController> create(const std::shared_ptr<ViewController>& root = nullptr);

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    std::shared_ptr<ViewController> topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
    void setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers, bool animated);
    virtual void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    /// Pops the top controller; nothing (and null) when only the root is left.
    virtual std::shared_ptr<ViewController> popViewController(bool animated);
    virtual std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);

    /// The edge-swipe gesture; its action pops the top controller.
    const std::shared_ptr<GestureRecognizer>& interactivePopGestureRecognizer() const { return popGesture_; }
    /// Performs an edge swipe: pops when the gesture is enabled, its delegate lets it begin and the
    /// stack holds more than one controller. Returns whether it popped.
    bool swipeBack();

    bool isNavigationBarHidden = false;

    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> visibleChildren() const override;

private:
    void show(const std::shared_ptr<ViewController>& incoming, const std::shared_ptr<ViewController>& outgoing, bool animated);
    bool onScreen();

    std::vector<std::shared_ptr<ViewController>> stack_;
    std::shared_ptr<GestureRecognizer> popGesture_ = std::make_shared<GestureRecognizer>();
};

} // namespace platform
