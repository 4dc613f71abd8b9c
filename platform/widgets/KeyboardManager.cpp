/*
 * Creates the one shared manager on first use and registers, once, a reset hook that switches it
 * off again.
 */
#include "platform/widgets/KeyboardManager.hpp"

#include "platform/foundation/RunReset.hpp"

namespace platform {

KeyboardManager& KeyboardManager::shared() {
    static KeyboardManager manager;
    static const bool hooked = [] {
        RunReset::registerHook("platform.KeyboardManager", [] { manager.enable = false; });
        return true;
    }();
    (void)hooked;
    return manager;
}

} // namespace platform
