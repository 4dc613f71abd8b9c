#pragma once
// A map provider's API key, held for the process and cleared when a new run starts.
#include <mutex>
#include <string>

namespace platform {

class ProviderKey {
public:
    /// `resetName` names the hook that clears the key on a new run.
    explicit ProviderKey(const char* resetName);
    void set(const std::string& key);
    std::string get() const;

private:
    mutable std::mutex mutex_;
    std::string key_;
};

} // namespace platform
