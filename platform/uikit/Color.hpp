#pragma once
// A colour, compared by its 8-bit channels.
#include <cstdint>
#include <string>

namespace platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    /// From components in 0...1 (clamped), rounded to the nearest 8-bit channel.
    static Color fromComponents(double red, double green, double blue, double alpha = 1.0);
    /// From 8-bit channels, opaque unless an alpha is given.
    static Color rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255) {
        return Color{red, green, blue, alpha};
    }
    static Color black() { return Color{0, 0, 0, 255}; }
    static Color white() { return Color{255, 255, 255, 255}; }
    static Color clear() { return Color{0, 0, 0, 0}; }

    /// The same colour with another alpha (0...1).
    Color withAlphaComponent(double alpha) const;
    /// "#RRGGBB" for opaque colours, "#RRGGBBAA" otherwise (renderings and diagnostics).
    std::string hexDescription() const;
    bool operator==(const Color&) const = default;
};

} // namespace platform
