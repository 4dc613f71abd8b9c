#pragma once
// In-memory user defaults: JSON values by key. RunReset empties the standard store.
#include "platform/foundation/Json.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

class UserDefaults {
public:
    static UserDefaults& standard();

    void set(const std::string& key, const Json& value);
    std::optional<Json> object(const std::string& key) const;
    std::optional<std::string> string(const std::string& key) const;
    bool boolean(const std::string& key) const;
    void removeObject(const std::string& key);
    void removeAll();

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Json>> values_;
};

} // namespace platform
