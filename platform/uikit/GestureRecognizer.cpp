/*
 * Runs a gesture's action unless it is disabled or its delegate refuses.
 */
#include "platform/uikit/GestureRecognizer.hpp"

namespace platform {

bool GestureRecognizer::recognize() {
    if (!enabled_) return false;
    if (auto d = delegate_.lock(); d && !d->gestureRecognizerShouldBegin(*this)) return false;
    if (action_) action_(*this);
    // True even when no action is set.
    return true;
}

} // namespace platform
