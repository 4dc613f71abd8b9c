/*
 * Maintains the view tree and what depends on it: window notices, layout, coordinate conversion,
 * hit testing and the responder chain. Parents own their subviews through shared pointers, while
 * each child holds a plain pointer back, so insertion, removal and destruction must keep both
 * sides in step. Later subviews lie in front, which is why hit testing runs through them
 * backwards.
 */
#include "platform/uikit/View.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/ViewController.hpp"
#include "platform/uikit/Window.hpp"

#include <algorithm>

namespace platform {

View::View() : layer_(std::make_shared<Layer>()) {}
View::View(Rect frame) : View() { setFrame(frame); }

View::~View() {
    for (auto& v : subviews_)
        if (v->parent_ == this) v->parent_ = nullptr;
}

std::shared_ptr<View> View::superview() const {
    return parent_ ? std::static_pointer_cast<View>(parent_->weak_from_this().lock()) : nullptr;
}

void View::setFrame(Rect frame) {
    // Only a change of size calls for a new layout; moving a view leaves its subviews where they
    // are within it.
    if (frame.size != frame_.size) needsLayout_ = true;
    frame_ = frame;
    layer_->bounds = bounds();
}

void View::addSubview(const std::shared_ptr<View>& view) { insertSubview(view, subviews_.size()); }

void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
    if (!view || view.get() == this) return;
    auto oldWindow = view->window();
    auto keep = view;  // the old parent may hold the last reference
    if (View* old = view->parent_) {
        auto& s = old->subviews_;
        s.erase(std::remove(s.begin(), s.end(), view), s.end());
        if (old == this) index = std::min(index, s.size());
    }
    // Taking the view out of this same parent shortens the list, so the index is clamped again.
    // Re-adding a to [a, b, c] arrives with index 3, becomes 2 and gives [b, c, a].
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->parent_ = this;
    // A move within one window sends no notice.
    if (view->window() != oldWindow) view->notifyWindowChange();
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    subviews_.erase(it);
    subviews_.push_back(view);
}

void View::removeFromSuperview() {
    View* parent = parent_;
    if (!parent) return;
    // Read before parent_ is cleared, because the window is found by climbing the parents.
    bool hadWindow = window() != nullptr;
    auto self = std::static_pointer_cast<View>(weak_from_this().lock());  // kept alive to the end
    auto& s = parent->subviews_;
    s.erase(std::remove_if(s.begin(), s.end(), [this](const std::shared_ptr<View>& v) { return v.get() == this; }), s.end());
    parent_ = nullptr;
    if (hadWindow) notifyWindowChange();
}

void View::notifyWindowChange() {
    didMoveToWindow();
    for (auto& v : subviews_) v->notifyWindowChange();
}

std::shared_ptr<Window> View::window() const { return parent_ ? parent_->window() : nullptr; }

bool View::isDescendant(const View& ancestor) const {
    for (const View* v = this; v; v = v->parent_) {
        if (v == &ancestor) return true;
    }
    return false;
}

std::shared_ptr<View> View::viewWithIdentifier(const std::string& identifier) {
    if (accessibilityIdentifier == identifier) return std::static_pointer_cast<View>(weak_from_this().lock());
    for (auto& v : subviews_) {
        if (auto found = v->viewWithIdentifier(identifier)) return found;
    }
    return nullptr;
}

void View::layoutIfNeeded() {
    if (needsLayout_) {
        // Cleared before the layout work, so a resize made during it marks the view for another
        // pass instead of being lost.
        needsLayout_ = false;
        auto owner = owner_.lock();
        if (owner) owner->viewWillLayoutSubviews();
        layoutSubviews();
        if (owner) owner->viewDidLayoutSubviews();
    }
    // The list is copied after this view's own layout, so subviews added there are included and
    // changes made by a child's layout cannot upset the loop. Children are visited even when this
    // view needed nothing.
    auto children = subviews_;
    for (auto& v : children) v->layoutIfNeeded();
}

EdgeInsets View::safeAreaInsets() const {
    auto w = window();
    return w ? w->windowSafeAreaInsets() : EdgeInsets{};
}

Point View::convertToWindow(Point p) const {
    for (const View* v = this; v; v = v->parent_) {
        // Stopping at the window keeps the window's own origin out of the result.
        if (dynamic_cast<const Window*>(v)) break;
        // Each step adds the frame origin and takes off the scroll. Point (5, 5) in a view at (10,
        // 20), inside an unscrolled-sideways parent at (0, 100) with bounds origin (0, 50),
        // becomes (15, 75).
        p.x += v->frame_.origin.x - v->boundsOrigin_.x;
        p.y += v->frame_.origin.y - v->boundsOrigin_.y;
    }
    return p;
}

Point View::convertFromWindow(Point p) const {
    // Conversion only shifts points, never scales them, so subtracting where the local zero lands
    // reverses it.
    Point zero = convertToWindow(Point{0, 0});
    return Point{p.x - zero.x, p.y - zero.y};
}

Point View::convert(Point p, const View* to) const {
    Point w = convertToWindow(p);
    return to ? to->convertFromWindow(w) : w;
}

// Starting from the bounds origin cancels this view's own scroll, which moves its content but not
// its frame.
Rect View::frameInWindow() const { return Rect(convertToWindow(boundsOrigin_), frame_.size); }

bool View::isVisible() const {
    for (const View* v = this; v; v = v->parent_) {
        // Alpha is tested view by view, not multiplied: two nested views at 0.05 both pass. A view
        // outside any window can pass too.
        if (v->hidden_ || v->alpha_ < 0.01) return false;
    }
    return true;
}

std::shared_ptr<View> View::hitTest(Point p) {
    if (hidden_ || alpha_ < 0.01 || !userInteractionEnabled) return nullptr;
    // A subview reaching outside its parent's bounds gets no touches there.
    if (!bounds().contains(p)) return nullptr;
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        auto& child = *it;
        Point local{p.x - child->frame_.origin.x + child->boundsOrigin_.x, p.y - child->frame_.origin.y + child->boundsOrigin_.y};
        if (auto hit = child->hitTest(local)) return hit;
    }
    return std::static_pointer_cast<View>(weak_from_this().lock());
}

bool View::endEditing(bool force) {
    auto current = Responder::currentFirstResponder();
    auto view = std::dynamic_pointer_cast<View>(current);
    // Nothing being edited inside this view counts as success.
    if (!view || !view->isDescendant(*this)) return true;
    bool resigned = view->resignFirstResponder();
    (void)force;  // no control here refuses to resign
    return resigned;
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (!recognizer) return;
    recognizer->view_ = std::static_pointer_cast<View>(weak_from_this().lock());
    recognizers_.push_back(recognizer);
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    recognizers_.erase(std::remove(recognizers_.begin(), recognizers_.end(), recognizer), recognizers_.end());
}

std::shared_ptr<Responder> View::nextResponder() const {
    // A view owned by a controller passes events to it first; other views pass them to their
    // superview.
    if (auto owner = owner_.lock()) return owner;
    return superview();
}

void View::animate(double duration, const std::function<void()>& animations, std::function<void(bool)> completion) {
    // The changes apply at once; only the completion waits out the duration, and it is told true.
    if (animations) animations();
    if (completion) MainQueue::shared().asyncAfter(duration, [completion = std::move(completion)] { completion(true); });
}

} // namespace platform
