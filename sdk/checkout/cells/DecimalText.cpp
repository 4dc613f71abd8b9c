/*
 * Parses text with from_chars and formats doubles through decimalDescription or printf. Both
 * parsers first let skipPlus drop one leading plus; the strict one then insists that the number
 * reaches the end of the text, while the lenient one skips white space and ignores whatever
 * follows the number.
 */
#include "sdk/checkout/cells/DecimalText.hpp"

#include "sdk/core/Extensions.hpp"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace vorek {
namespace {

// from_chars takes no plus sign; a typed or sent "+3" still reads as 3.
const char* skipPlus(const char* first, const char* last) {
    // A plus is dropped only when something other than a second sign follows, so "+-3", "++3" and
    // a lone "+" keep it and from_chars finds no number.
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-' && first[1] != '+') return first + 1;
    return first;
}

} // namespace

std::optional<double> DecimalText::strict(const std::string& text) {
    const char* last = text.data() + text.size();
    const char* first = skipPlus(text.data(), last);
    double value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

double DecimalText::lenient(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && std::isspace(static_cast<unsigned char>(*first))) ++first;
    first = skipPlus(first, last);
    double value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // A number outside the range of double, such as "1e999", is also an error and gives 0.
    return error == std::errc() ? value : 0;
}

std::string DecimalText::shortest(double value) { return decimalDescription(value); }

std::string DecimalText::fixed(double value, int decimals) {
    // The largest double has 309 digits before the point, so with a sign, the point and two
    // decimals it takes 313 characters and fits.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

} // namespace vorek
