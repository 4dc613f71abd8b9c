#pragma once
// A window: the top of a view hierarchy, with a root controller; presented controllers' views are
// laid over it, top-most last. Touches enter here.
#include "platform/uikit/ViewController.hpp"

namespace platform {

class Window : public View {
public:
    Window();
    explicit Window(Rect frame);

    std::shared_ptr<ViewController> rootViewController() const { return root_; }
    void setRootViewController(const std::shared_ptr<ViewController>& controller);
    /// Adds the window to the application's windows and makes it the key window.
    void makeKeyAndVisible();
    bool isKeyWindow() const;

    std::shared_ptr<Window> window() const override;
    EdgeInsets windowSafeAreaInsets() const { return safeArea_; }
    void setSafeAreaInsets(EdgeInsets insets) { safeArea_ = insets; }

    /// The controller shown on top: the last of the root's presentation chain.
    std::shared_ptr<ViewController> topViewController() const;
    /// The root and each controller presented above it, bottom first.
    std::vector<std::shared_ptr<ViewController>> presentationChain() const;

    /// A tap at `p` in window coordinates: a tap recogniser on the touched view (or an ancestor)
    /// handles it; otherwise the touched view receives the touch. Returns the touched view.
    std::shared_ptr<View> sendTouch(Point p);
    /// Delivers a touch that ends at `p` (window coordinates) to `view`, as a tap on it would.
    void sendTouch(const std::shared_ptr<View>& view, Point p);

private:
    std::shared_ptr<ViewController> root_;
    EdgeInsets safeArea_{44, 0, 34, 0};
};

} // namespace platform
