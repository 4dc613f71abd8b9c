/*
 * Answers which locale and languages are in force from two optional overrides behind one mutex.
 * While an override is unset, its getter falls back to environment variables read afresh on that
 * call. The overrides are independent: setting the current locale leaves the preferred languages
 * alone, and the reset hook empties both.
 */
#include "platform/foundation/Locale.hpp"

#include "platform/foundation/RunReset.hpp"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace platform {
namespace {

// "en_US.UTF-8@euro" -> "en_US"; "C" and "POSIX" count as US English.
std::string environmentLocale() {
    // The first variable that is set and not empty decides: LC_ALL=C with LANG=fr_FR gives en_US,
    // not fr_FR.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string s(v);
        s = s.substr(0, s.find_first_of(".@"));
        if (s.empty() || s == "C" || s == "POSIX") return "en_US";
        return s;
    }
    return "en_US";
}

struct Settings {
    std::mutex mutex;
    std::optional<std::string> current;
    std::optional<std::vector<std::string>> preferred;
};
Settings& settings() {
    static Settings s;
    static const bool registered = [] {
        RunReset::registerHook("platform.Locale", [] {
            std::lock_guard lock(s.mutex);
            s.current.reset();
            s.preferred.reset();
        });
        return true;
    }();
    (void)registered;
    return s;
}

} // namespace

std::string Locale::languageCode() const { return identifier_.substr(0, identifier_.find_first_of("_-")); }

Locale Locale::current() {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    return Locale(s.current.value_or(environmentLocale()));
}

void Locale::setCurrent(const std::string& identifier) {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    s.current = identifier;
}

std::vector<std::string> Locale::preferredLanguages() {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    // A list that was set is returned as given, even an empty one; only an unset list falls
    // through to the environment.
    if (s.preferred) return *s.preferred;
    std::string id = environmentLocale();
    // The fallback is written as a language tag with hyphens: en_US becomes en-US.
    for (auto& c : id)
        if (c == '_') c = '-';
    return {id};
}

void Locale::setPreferredLanguages(std::vector<std::string> languages) {
    auto& s = settings();
    std::lock_guard lock(s.mutex);
    s.preferred = std::move(languages);
}

} // namespace platform
