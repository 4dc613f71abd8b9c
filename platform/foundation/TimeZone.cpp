/*
 * Answers the current zone from an optional override, falling back to the host's zone as ICU
 * detects it. The override lives in one mutex-guarded static, which the reset hook empties.
 */
#include "platform/foundation/TimeZone.hpp"

#include "platform/foundation/RunReset.hpp"

#include <mutex>
#include <optional>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace platform {
namespace {

std::string hostZone() {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (zone) zone->getID(id);
    std::string out;
    id.toUTF8String(out);
    // The id stays empty when no zone was detected, and then "UTC" stands in.
    return out.empty() ? "UTC" : out;
}

struct ZoneSettings {
    std::mutex mutex;
    std::optional<std::string> current;
};
ZoneSettings& zoneSettings() {
    static ZoneSettings s;
    // A static's initialiser runs once, so the first use registers the hook; before that there is
    // no override to clear.
    static const bool registered = [] {
        RunReset::registerHook("platform.TimeZone", [] {
            std::lock_guard lock(s.mutex);
            s.current.reset();
        });
        return true;
    }();
    (void)registered;
    return s;
}

} // namespace

TimeZone TimeZone::current() {
    auto& s = zoneSettings();
    std::lock_guard lock(s.mutex);
    return TimeZone(s.current.value_or(hostZone()));
}

void TimeZone::setCurrent(const std::string& identifier) {
    auto& s = zoneSettings();
    std::lock_guard lock(s.mutex);
    s.current = identifier;
}

} // namespace platform
