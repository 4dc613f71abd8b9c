#pragma once
// Formats dates with a pattern (ICU date-format patterns), in a locale and time zone that
// default to the device's current ones at the time the formatter is made.
#include "platform/foundation/Date.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"

#include <optional>
#include <string>

namespace platform {

class DateFormatter {
public:
    DateFormatter();
    std::string dateFormat;
    Locale locale;
    TimeZone timeZone;

    /// `date` written with the pattern; the pattern's quoted parts are written literally.
    std::string string(const Date& date) const;
    /// The date a text written with the pattern stands for; none when it does not match.
    std::optional<Date> date(const std::string& text) const;
};

} // namespace platform
