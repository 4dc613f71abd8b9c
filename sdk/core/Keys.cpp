/*
 * Answers with the host's key if one was set, else with the environment's, read anew on each call.
 * Both kinds are registered with the console as secrets before they are handed out.
 */
#include "sdk/core/Keys.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/RunReset.hpp"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace vorek {
namespace {
struct Setting {
    std::mutex mutex;
    std::optional<std::string> google;
};
Setting& setting() {
    static Setting s;
    // Registers the hook once; a run reset drops the host's key, so the environment counts again.
    static const bool hooked = [] {
        platform::RunReset::registerHook("vorek.Keys", [] {
            std::lock_guard lock(s.mutex);
            s.google.reset();
        });
        return true;
    }();
    (void)hooked;
    return s;
}
} // namespace

std::string Keys::Google() {
    auto& s = setting();
    std::lock_guard lock(s.mutex);
    // A host key set to the empty text still wins over the environment.
    if (s.google) return *s.google;
    const char* env = std::getenv("VOREK_MAPS_API_KEY");
    std::string key = env ? env : "";
    if (!key.empty()) platform::Console::addSecret(key);
    return key;
}

void Keys::setGoogle(std::string key) {
    auto& s = setting();
    std::lock_guard lock(s.mutex);
    // Must come before the move, which gives the text away.
    platform::Console::addSecret(key);
    s.google = std::move(key);
}

} // namespace vorek
