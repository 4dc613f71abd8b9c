/*
 * Tracks the single first responder of the process and forwards unhandled touches along the
 * responder chain. The slot is a weak pointer, so it keeps no control alive, and a run reset
 * clears it.
 */
#include "platform/uikit/Responder.hpp"

#include "platform/foundation/RunReset.hpp"
#include "platform/uikit/View.hpp"

namespace platform {
namespace {
std::weak_ptr<Responder>& firstResponder() {
    static std::weak_ptr<Responder> current;
    static bool hooked = [] {
        RunReset::registerHook("platform.uikit.firstResponder", [] { firstResponder().reset(); });
        return true;
    }();
    (void)hooked;
    return current;
}
} // namespace

Point Touch::location(const View* view) const {
    if (!view) return locationInWindow_;
    return view->convertFromWindow(locationInWindow_);
}

void Responder::touchesBegan(const TouchSet& touches, Event* event) {
    // Without an override a touch climbs until a responder handles it or nextResponder() gives
    // null.
    if (auto next = nextResponder()) next->touchesBegan(touches, event);
}

void Responder::touchesEnded(const TouchSet& touches, Event* event) {
    if (auto next = nextResponder()) next->touchesEnded(touches, event);
}

bool Responder::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) return false;
    auto current = firstResponder().lock();
    if (current.get() == this) return true;
    // The present holder must give up the slot first; if it refuses, it stays and this call fails.
    if (current && !current->resignFirstResponder()) return false;
    firstResponder() = std::static_pointer_cast<Responder>(weak_from_this().lock());
    return true;
}

bool Responder::resignFirstResponder() {
    // Resigning does nothing to the slot when another responder holds it.
    if (firstResponder().lock().get() == this) firstResponder().reset();
    return true;
}

bool Responder::isFirstResponder() const { return firstResponder().lock().get() == this; }

std::shared_ptr<Responder> Responder::currentFirstResponder() { return firstResponder().lock(); }

} // namespace platform
