#include "sdk/core/ColorHex.hpp"

#include "sdk/core/Extensions.hpp"

#include <limits>

namespace vorek {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The number a colour text stands for: surrounding (Unicode) white space and line breaks removed, one
/// leading "#" skipped, then white space, an optional 0x or 0X, and the longest run of hex
/// digits (the rest ignored); 0 without digits, clamped to the largest 64-bit value.
std::uint64_t scanHexNumber(const std::string& text) {
    // White space here is Unicode's (a no-break space pasted into a list counts too), at both
    // ends of the text and, as a scanner skips it, between the "#" and the number.
    std::string t = trim(text);
    if (!t.empty() && t.front() == '#') t = trim(t.substr(1));
    std::size_t i = 0;
    const std::size_t end = t.size();
    // "0x" counts as a prefix only when a digit follows; otherwise the "0" is the number.
    if (i + 2 < end && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X') && hexDigit(t[i + 2]) >= 0) i += 2;
    std::uint64_t value = 0;
    bool overflow = false;
    for (; i < end && hexDigit(t[i]) >= 0; ++i) {
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) overflow = true;
        value = (value << 4) | static_cast<std::uint64_t>(hexDigit(t[i]));
    }
    return overflow ? std::numeric_limits<std::uint64_t>::max() : value;
}

} // namespace

platform::Color colorFromHexString(const std::string& text) {
    std::uint64_t n = scanHexNumber(text);
    return platform::Color{static_cast<std::uint8_t>((n >> 16) & 0xFF), static_cast<std::uint8_t>((n >> 8) & 0xFF),
                           static_cast<std::uint8_t>(n & 0xFF), 255};
}

} // namespace vorek
