#pragma once
// View controllers: a lazily loaded root view, the appearance calls, presentation of other
// controllers (one presented controller each; a dismissal closes the whole chain above), and
// containment (navigation and tab-bar controllers hold children).
#include "platform/uikit/View.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class NavigationController;
class TabBarController;
class Storyboard;

enum class ModalPresentationStyle { automatic, fullScreen, pageSheet, formSheet, overFullScreen, overCurrentContext, custom };
enum class StatusBarStyle { defaultStyle, lightContent, darkContent };

class ViewController : public Responder {
public:
    /// The duration of an animated presentation, dismissal, push or pop, on the run loop's clock.
    static constexpr double transitionDuration = 0.3;

    /// The root view, loaded (loadView, then viewDidLoad) on first access.
    std::shared_ptr<View> view();
    std::shared_ptr<View> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    /// Whether the root view is loaded and in a window: the screen shows (it was presented and
    /// not dismissed since, or it is a window's root).
    bool isViewInWindow() const;
    void loadViewIfNeeded() { (void)view(); }

    /// Makes the root view; the default is a plain view as large as the main screen.
    virtual void loadView();
    /// Sets the root view (from loadView).
    void setView(std::shared_ptr<View> view) { view_ = std::move(view); }
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::defaultStyle; }

    /// What the events this screen receives run for (a touch, typed text, a selected row, a swipe,
    /// an alert's button, a keyboard's return, a map gesture, a web page's navigation): the main
    /// queue's context they run inside, as queued work runs inside the context it was queued in
    /// (null: inside none). None of its own (the default): a container's shown child's, else the
    /// context of the screen that presented it or holds it.
    virtual std::optional<std::shared_ptr<const void>> eventContext() const { return std::nullopt; }

    std::string title;
    /// How a presentation covers its presenter. Full screen (`fullScreen`, and `automatic`, which is
    /// full screen here) takes the presenter out of view: it is told it disappears, and appears
    /// again when the screen above it closes. The over-styles (pop-ups, alerts) leave it in view
    /// and tell it nothing.
    ModalPresentationStyle modalPresentationStyle = ModalPresentationStyle::automatic;
    /// Whether a presentation in this controller's style takes the presenter out of view.
    bool coversPresenter() const;

    // Presentation.
    /// Presents `controller` over this one (or over its outermost container). Refused, with a
    /// console line, when something is already presented or this controller is not in a window.
    virtual void present(const std::shared_ptr<ViewController>& controller, bool animated,
                         std::function<void()> completion = {});
    /// Dismisses what this controller presents (with everything above it), or, when it presents
    /// nothing, this controller itself.
    virtual void dismiss(bool animated, std::function<void()> completion = {});
    /// The controller that presented this one or one of its containers.
    std::shared_ptr<ViewController> presentingViewController() const;
    /// The controller presented by this one or by its outermost container.
    std::shared_ptr<ViewController> presentedViewController() const;
    bool isBeingPresented() const { return !presenting_.expired(); }

    // Containment.
    std::shared_ptr<ViewController> parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
    void addChild(const std::shared_ptr<ViewController>& child);
    void removeFromParent();
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<TabBarController> tabBarController() const;
    /// The storyboard the controller was made from, if any.
    std::shared_ptr<Storyboard> storyboard() const { return storyboard_.lock(); }

    std::shared_ptr<Responder> nextResponder() const override;
    /// The outermost container of this controller (itself when it has no parent).
    std::shared_ptr<ViewController> rootParent();

    // Appearance, passed on by containers to the children they show.
    void beginAppearance(bool appearing, bool animated);
    void endAppearance(bool appearing, bool animated);
    /// The children whose views a container currently shows.
    virtual std::vector<std::shared_ptr<ViewController>> visibleChildren() const { return {}; }

private:
    friend class Storyboard;
    void finishTransition(bool animated, std::function<void()> step);
    void removeChain(bool animated, std::vector<std::shared_ptr<ViewController>>& removed);

    std::shared_ptr<View> view_;
    std::weak_ptr<ViewController> parent_;
    std::vector<std::shared_ptr<ViewController>> children_;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    std::weak_ptr<Storyboard> storyboard_;
};

/// Delivers `event`, something that happens to `target` (a touch on it, text typed into it, its
/// row selected, a page it loads navigating, ...), inside the context of the screen `target`
/// shows on (`ViewController::eventContext`), so that whatever the event's handlers do and queue
/// runs for that screen. Every event from outside the program reaches a screen through here.
void deliverEvent(const View& target, const std::function<void()>& event);

/// The size of the main screen, which new windows and root views take.
Rect mainScreenBounds();

} // namespace platform
