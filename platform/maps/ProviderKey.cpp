/*
 * Guards one string with a mutex, so setting, reading and clearing may happen on different
 * threads.
 */
#include "platform/maps/ProviderKey.hpp"

#include "platform/foundation/RunReset.hpp"

namespace platform {

ProviderKey::ProviderKey(const char* resetName) {
    // The hook captures `this`, so the object must outlive every reset.
    RunReset::registerHook(resetName, [this] {
        std::lock_guard lock(mutex_);
        key_.clear();
    });
}

void ProviderKey::set(const std::string& key) {
    std::lock_guard lock(mutex_);
    key_ = key;
}

std::string ProviderKey::get() const {
    std::lock_guard lock(mutex_);
    return key_;
}

} // namespace platform
