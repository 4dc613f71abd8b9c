#pragma once
// Locales and the device's language settings: the current locale (formatting) and the preferred
// languages (which localisation a bundle's string tables use). Both follow the environment
// until set; RunReset returns them to that.
#include <string>
#include <vector>

namespace platform {

class Locale {
public:
    explicit Locale(std::string identifier) : identifier_(std::move(identifier)) {}
    /// An identifier such as "en_US" or "ar_EG".
    const std::string& identifier() const { return identifier_; }
    /// The language part ("en" of "en_US").
    std::string languageCode() const;

    /// The device's current locale.
    static Locale current();
    static void setCurrent(const std::string& identifier);
    /// The device's preferred languages, most preferred first (for example "ar-EG", "en").
    static std::vector<std::string> preferredLanguages();
    static void setPreferredLanguages(std::vector<std::string> languages);

    bool operator==(const Locale&) const = default;

private:
    std::string identifier_;
};

} // namespace platform
