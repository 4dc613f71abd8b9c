/*
 * Converts colour components between fractions, 8-bit channels and hex text.
 */
#include "platform/uikit/Color.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {
// Clamping first keeps the cast within 0 to 255; 0.5 gives 127.5, which rounds to 128.
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }
} // namespace

Color Color::fromComponents(double red, double green, double blue, double alpha) {
    return Color{channel(red), channel(green), channel(blue), channel(alpha)};
}

Color Color::withAlphaComponent(double a) const { return Color{red, green, blue, channel(a)}; }

std::string Color::hexDescription() const {
    char buf[16];
    // Opaque red prints as "#FF0000", and with alpha 128 as "#FF000080".
    if (alpha == 255) std::snprintf(buf, sizeof buf, "#%02X%02X%02X", red, green, blue);
    else std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", red, green, blue, alpha);
    return buf;
}

} // namespace platform
