/*
 * Stores JSON values by key under one mutex. Typed readers go through object, which returns a
 * copy, so they inspect the value after the lock is released and a later change to the store
 * cannot reach it.
 */
#include "platform/foundation/UserDefaults.hpp"

#include "platform/foundation/RunReset.hpp"

#include <nlohmann/json.hpp>

namespace platform {

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults;
    static const bool hooked = [] {
        // Registered once, at first use; the hook empties this shared store and no other instance.
        RunReset::registerHook("platform.UserDefaults", [] { defaults.removeAll(); });
        return true;
    }();
    (void)hooked;
    return defaults;
}

void UserDefaults::set(const std::string& key, const Json& value) {
    std::lock_guard lock(mutex_);
    values_[key] = std::make_shared<const Json>(value);
}

std::optional<Json> UserDefaults::object(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return *it->second;
}

std::optional<std::string> UserDefaults::string(const std::string& key) const {
    auto value = object(key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

bool UserDefaults::boolean(const std::string& key) const {
    auto value = object(key);
    // A missing key and a value of another kind both read as false, even the number 1.
    return value && value->is_boolean() && value->get<bool>();
}

void UserDefaults::removeObject(const std::string& key) {
    std::lock_guard lock(mutex_);
    values_.erase(key);
}

void UserDefaults::removeAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

} // namespace platform
