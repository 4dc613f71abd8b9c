/*
 * Reads a colour from hex text leniently: surrounding spaces, a leading "#" and a "0x" prefix are
 * skipped, and reading stops at the first character that isn't a hex digit. Text without digits
 * gives 0, which becomes opaque black.
 */
#include "sdk/ui_base/ColorHex.hpp"

#include <cctype>
#include <limits>

namespace vorek {
namespace {

bool isSpaceOrNewline(unsigned char c) { return std::isspace(c) != 0; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::uint64_t scanHexNumber(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpaceOrNewline(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && isSpaceOrNewline(static_cast<unsigned char>(text[end - 1]))) --end;
    std::size_t i = begin;
    if (i < end && text[i] == '#') ++i;
    while (i < end && isSpaceOrNewline(static_cast<unsigned char>(text[i]))) ++i;
    // "0x" counts as a prefix only when a digit follows; otherwise the "0" is the number.
    if (i + 2 < end && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') && hexDigit(text[i + 2]) >= 0)
        i += 2;
    std::uint64_t value = 0;
    bool overflow = false;
    for (; i < end && hexDigit(text[i]) >= 0; ++i) {
        // Tested before the shift, which would push out the top four bits. Sixteen digits still
        // fit; a seventeenth after a non-zero first digit makes the result the maximum value.
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) overflow = true;
        value = (value << 4) | static_cast<std::uint64_t>(hexDigit(text[i]));
    }
    return overflow ? std::numeric_limits<std::uint64_t>::max() : value;
}

platform::Color colorFromHexString(const std::string& text) {
    std::uint64_t n = scanHexNumber(text);
    // "#1A2B3C" gives red 26, green 43 and blue 60. Bits above the lowest 24 are ignored, and an
    // overflowed number comes out white.
    return platform::Color{static_cast<std::uint8_t>((n >> 16) & 0xFF), static_cast<std::uint8_t>((n >> 8) & 0xFF),
                           static_cast<std::uint8_t>(n & 0xFF), 255};
}

} // namespace vorek
