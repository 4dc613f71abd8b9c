/*
 * Converts dates to text and back with an ICU formatter built anew on each call, so changes to the
 * pattern, locale or time zone apply from the next call. ICU failures come back as empty text or
 * no date.
 */
#include "platform/foundation/DateFormatter.hpp"

#include <memory>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace platform {
namespace {
std::unique_ptr<icu::SimpleDateFormat> makeFormat(const DateFormatter& f) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(f.dateFormat),
                                                          icu::Locale::createCanonical(f.locale.identifier().c_str()), status);
    if (U_FAILURE(status)) return nullptr;
    // The format takes ownership of the new time zone object.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(f.timeZone.identifier())));
    return format;
}
} // namespace

DateFormatter::DateFormatter() : locale(Locale::current()), timeZone(TimeZone::current()) {}

std::string DateFormatter::string(const Date& date) const {
    auto format = makeFormat(*this);
    if (!format) return {};
    icu::UnicodeString text;
    // ICU counts in milliseconds: 1.5 seconds becomes 1500, and date() divides by the same factor.
    format->format(static_cast<UDate>(date.timeIntervalSince1970 * 1000.0), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::optional<Date> DateFormatter::date(const std::string& text) const {
    auto format = makeFormat(*this);
    if (!format) return std::nullopt;
    // Strict parsing refuses out-of-range fields, such as month 13, instead of rolling them over.
    format->setLenient(false);
    UErrorCode status = U_ZERO_ERROR;
    UDate when = format->parse(icu::UnicodeString::fromUTF8(text), status);
    if (U_FAILURE(status)) return std::nullopt;
    return Date{when / 1000.0};
}

} // namespace platform
