#include "platform/maps/MapServices.hpp"

#include "platform/foundation/RunReset.hpp"

#include <mutex>

namespace platform {
namespace {
struct KeyState {
    std::mutex mutex;
    std::string key;
};
KeyState& state() {
    static KeyState s;
    static const bool hooked = [] {
        RunReset::registerHook("platform.MapServices", [] {
            std::lock_guard lock(s.mutex);
            s.key.clear();
        });
        return true;
    }();
    (void)hooked;
    return s;
}
} // namespace

void MapServices::provideAPIKey(const std::string& key) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.key = key;
}

std::string MapServices::apiKey() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.key;
}

} // namespace platform
