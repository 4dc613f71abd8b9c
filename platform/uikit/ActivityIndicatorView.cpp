/*
 * Keeps the view's hidden flag in step with whether the indicator is animating.
 */
#include "platform/uikit/ActivityIndicatorView.hpp"

namespace platform {

ActivityIndicatorView::ActivityIndicatorView(ActivityIndicatorStyle style) : View(Rect(0, 0, 20, 20)), style(style) {
    // A new indicator is stopped, and hidesWhenStopped_ starts as true.
    setHidden(true);
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    // While stopped, passing false also shows the view; while animating, the choice waits for
    // stopAnimating.
    if (!animating_) setHidden(hides);
}

void ActivityIndicatorView::startAnimating() {
    animating_ = true;
    setHidden(false);
}

void ActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) setHidden(true);
}

} // namespace platform
