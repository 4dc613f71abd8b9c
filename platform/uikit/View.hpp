#pragma once
// Views: a rectangle in its superview with a layer, subviews, touches and layout. Headless: no
// pixels are drawn; platform/inspect renders what the views hold as text.
#include "platform/uikit/Color.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/Layer.hpp"
#include "platform/uikit/Responder.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ViewController;
class Window;

class View : public Responder {
public:
    View();
    explicit View(Rect frame);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Geometry. The frame is in the superview's coordinates; the bounds' origin is the scroll offset.
    Rect frame() const { return frame_; }
    virtual void setFrame(Rect frame);
    Rect bounds() const { return Rect(boundsOrigin_, frame_.size); }
    void setBoundsOrigin(Point origin) { boundsOrigin_ = origin; }

    // Look.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    std::optional<Color> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color) { backgroundColor_ = color; }
    bool clipsToBounds() const { return layer_->masksToBounds; }
    void setClipsToBounds(bool clips) { layer_->masksToBounds = clips; }
    const std::shared_ptr<Layer>& layer() const { return layer_; }
    int tag = 0;
    std::string accessibilityIdentifier;
    bool userInteractionEnabled = true;

    // Hierarchy.
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    /// The view this one is a subview of. The link holds from `addSubview` on, also when the parent
    /// adds its subviews in its own constructor; only the shared pointer to a parent that is still
    /// being constructed is null until it is owned.
    std::shared_ptr<View> superview() const;
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    void removeFromSuperview();
    /// The window the view is in, if any.
    virtual std::shared_ptr<Window> window() const;
    bool isDescendant(const View& ancestor) const;
    /// The first view of the subtree (this one included) with that accessibility identifier.
    std::shared_ptr<View> viewWithIdentifier(const std::string& identifier);
    /// The controller whose root view this is.
    std::shared_ptr<ViewController> owningViewController() const { return owner_.lock(); }

    /// Runs once after the view was built from a nib, a storyboard or the class registry, already
    /// owned (shared_from_this works): subclasses wire their subviews and targets here.
    void awakeFromNib() override {}

    // Layout.
    void setNeedsLayout() { needsLayout_ = true; }
    /// Lays out this view (when marked) and its subtree at once.
    void layoutIfNeeded();
    /// Positions the subviews; the default does nothing (subclasses lay out in code).
    virtual void layoutSubviews() {}
    /// The natural size of the content; NoIntrinsicMetric along an axis without one.
    virtual Size intrinsicContentSize() { return Size{NoIntrinsicMetric, NoIntrinsicMetric}; }
    /// Tells layout that the natural size changed.
    virtual void invalidateIntrinsicContentSize() { ++intrinsicInvalidations_; }
    /// How many times the natural size was invalidated (layout reads it; so can tests).
    int intrinsicContentSizeInvalidationCount() const { return intrinsicInvalidations_; }
    /// The window's safe-area insets (zero outside a window).
    EdgeInsets safeAreaInsets() const;

    // Coordinates.
    Point convertToWindow(Point p) const;
    Point convertFromWindow(Point p) const;
    Point convert(Point p, const View* to) const;
    Rect frameInWindow() const;

    // Touches and editing.
    /// The deepest visible, interactive view under `p` (in this view's coordinates).
    virtual std::shared_ptr<View> hitTest(Point p);
    /// Whether the view takes part in what is shown (not hidden, not transparent, in a visible chain).
    bool isVisible() const;
    /// Ends text entry in the subtree: the first responder within it resigns. With `force` it
    /// resigns even when it would refuse.
    virtual bool endEditing(bool force);
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
    std::shared_ptr<Responder> nextResponder() const override;

    /// Applies `animations` at once; `completion` (with finished = true) runs after `duration`
    /// seconds of the run loop's clock, on the main queue.
    static void animate(double duration, const std::function<void()>& animations,
                        std::function<void(bool)> completion = {});

protected:
    /// Called when the view enters or leaves a window.
    virtual void didMoveToWindow() {}

private:
    friend class ViewController;
    void notifyWindowChange();

    Rect frame_;
    Point boundsOrigin_;
    double alpha_ = 1.0;
    bool hidden_ = false;
    std::optional<Color> backgroundColor_;
    std::shared_ptr<Layer> layer_;
    std::vector<std::shared_ptr<View>> subviews_;
    // The parent owns this view through its subviews and clears the link when it goes, so a plain
    // pointer stays valid; it is set even while the parent is still being constructed.
    View* parent_ = nullptr;
    std::weak_ptr<ViewController> owner_;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
    bool needsLayout_ = true;
    int intrinsicInvalidations_ = 0;
};

} // namespace platform
