#pragma once
// A colour, compared by its 8-bit channels.
#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    /// From components in 0...1 (clamped), rounded to the nearest 8-bit channel.
    static Color fromComponents(double red, double green, double blue, double alpha = 1.0);
    bool operator==(const Color&) const = default;
};

} // namespace platform
