#pragma once
// Moves text fields out from under the keyboard in every screen of the app while enabled.
#include <atomic>

namespace platform {

class KeyboardManager {
public:
    static KeyboardManager& shared();
    /// Off until someone switches it on.
    std::atomic<bool> enable{false};

private:
    KeyboardManager() = default;
};

} // namespace platform
