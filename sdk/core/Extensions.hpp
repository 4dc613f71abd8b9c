#pragma once
// Text, date and number helpers used by screens, view models and request records.
#include "platform/foundation/Data.hpp"
#include "platform/foundation/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace vorek {

/// `text` with every white-space character removed (space, tab, Unicode space separators);
/// line breaks stay.
std::string removingWhitespaces(const std::string& text);
/// `text` without white space and line breaks at either end.
std::string trim(const std::string& text);
/// How many user-perceived characters (extended grapheme clusters) `text` holds.
std::size_t characterCount(const std::string& text);
/// The last `count` user-perceived characters of `text` (all of it when shorter).
std::string onlyLastCharacters(const std::string& text, std::size_t count);
/// The bytes of the Base64 data between the first comma of `text` and the next comma (or the
/// end), skipping characters outside the Base64 alphabet; none without a comma or valid data.
std::optional<platform::Data> imageDataFromBase64String(const std::string& text);
/// Whether `text` is well-formed UTF-8, so that a JSON text (a request body, a console line)
/// can carry it.
bool isValidUTF8(const std::string& text);

extern const std::string kDefaultDateFormat;
/// `date` in the device's locale and time zone, with `format` taken literally.
std::string toString(const platform::Date& date, const std::string& format = kDefaultDateFormat);
/// `milliseconds` since 1970 UTC, formatted in the "en_US" locale and the device's time zone.
std::string getDateStringFromUTC(double milliseconds, const std::string& format);
/// The nearest integer (halves to even), or none when not finite or outside the 64-bit range.
std::optional<std::int64_t> toInt(double value);
/// The default text of a number: the fewest digits that read back as `value`, written out with
/// ".0" after a whole number from 0.0001 up to below 1e16 ("25.0", "100000.0", "0.0001"), in
/// exponent form outside that range ("1e-05", "1e+16"); "nan" and "inf" as they are.
std::string decimalDescription(double value);

} // namespace vorek
