/*
 * Gathers helpers for text, dates and numbers. The trimming and counting functions convert UTF-8
 * to ICU's UTF-16 strings, work there by code point or grapheme cluster, and convert back where
 * they return text. The date functions set up a new formatter on each call, so no formatter state
 * is shared. Failure shows in the result, as an empty optional or a fallback value, depending on
 * the function.
 */
#include "sdk/core/Extensions.hpp"

#include "platform/foundation/Base64.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/JsonCoding.hpp"

#include <charconv>
#include <cmath>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace vorek {
namespace {

// Tab is a control character by category, so it is named separately. Line feeds and the Unicode
// line and paragraph separators lie outside the space-separator category and are kept.
bool isSpaceNotNewline(UChar32 c) { return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR; }
bool isSpaceOrNewline(UChar32 c) { return u_isUWhiteSpace(c) != 0; }

std::string toUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

} // namespace

std::string removingWhitespaces(const std::string& text) {
    auto in = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString out;
    // moveIndex32 steps over whole code points, so a surrogate pair is never split.
    for (int32_t i = 0; i < in.length(); i = in.moveIndex32(i, 1)) {
        UChar32 c = in.char32At(i);
        if (!isSpaceNotNewline(c)) out.append(c);
    }
    return toUtf8(out);
}

std::string trim(const std::string& text) {
    auto in = icu::UnicodeString::fromUTF8(text);
    int32_t begin = 0, end = in.length();
    while (begin < end && isSpaceOrNewline(in.char32At(begin))) begin = in.moveIndex32(begin, 1);
    while (end > begin && isSpaceOrNewline(in.char32At(in.moveIndex32(end, -1)))) end = in.moveIndex32(end, -1);
    return toUtf8(in.tempSubStringBetween(begin, end));
}

std::size_t characterCount(const std::string& text) {
    auto in = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Without a break iterator the count falls back to code points, which can exceed the number of
    // visible characters.
    if (U_FAILURE(status)) return static_cast<std::size_t>(in.countChar32());
    it->setText(in);
    std::size_t count = 0;
    // Each boundary after the start closes one character, so an empty text counts 0.
    for (int32_t at = it->next(); at != icu::BreakIterator::DONE; at = it->next()) ++count;
    return count;
}

std::string onlyLastCharacters(const std::string& text, std::size_t count) {
    auto in = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return text;
    it->setText(in);
    // Walks back from the end one boundary per character: for "abcdef" and 4, start goes from 6 to
    // 2 and "cdef" remains. A count of 0 leaves start at the end and gives an empty text.
    int32_t start = it->last();
    for (std::size_t n = 0; n < count; ++n) {
        int32_t previous = it->previous();
        if (previous == icu::BreakIterator::DONE) break;
        start = previous;
    }
    return toUtf8(in.tempSubString(start));
}

bool isValidUTF8(const std::string& text) {
    // The JSON writer's own check: what it refuses, no body or console line can carry.
    try {
        (void)platform::Json(text).dump();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<platform::Data> imageDataFromBase64String(const std::string& text) {
    // The first comma ends the header of a data URL such as "data:image/png;base64,..."; a text
    // without one is refused even if it is plain Base64.
    auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    auto next = text.find(',', comma + 1);
    auto piece = text.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    auto bytes = platform::base64DecodeIgnoringUnknown(piece);
    if (!bytes || bytes->empty()) return std::nullopt;
    return bytes;
}

std::string toString(const platform::Date& date, const std::string& format) {
    platform::DateFormatter formatter;
    formatter.dateFormat = format;
    return formatter.string(date);
}

std::string getDateStringFromUTC(double milliseconds, const std::string& format) {
    platform::DateFormatter formatter;
    // The fixed locale keeps month and day names in English whatever the device's language.
    formatter.locale = platform::Locale("en_US");
    formatter.dateFormat = format;
    return formatter.string(platform::Date{milliseconds / 1000.0});
}

std::optional<std::int64_t> toInt(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
    // The limits are -2^63 and 2^63. The upper one is excluded because the largest 64-bit integer,
    // 2^63 - 1, has no exact double and would itself round up to 2^63.
    if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

// The shortest form that std::to_chars picks on its own writes round numbers such as 100000 as
// "1e+05"; the notation is chosen by magnitude instead, each with its shortest digits.
std::string decimalDescription(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const double magnitude = std::fabs(value);
    const bool positional = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      positional ? std::chars_format::fixed : std::chars_format::scientific);
    if (error != std::errc()) return "0.0";
    std::string text(buffer, end);
    // Fixed notation writes 25 as "25", so ".0" is added; 2.5 already has its point, and exponent
    // forms stay as they are.
    if (positional && text.find('.') == std::string::npos) text += ".0";
    return text;
}

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be local to this file.
const std::string kDefaultDateFormat = "EEE, dd MMM yyyy hh:mm a";

} // namespace vorek
