#include "platform/uikit/Color.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }
} // namespace

Color Color::fromComponents(double red, double green, double blue, double alpha) {
    return Color{channel(red), channel(green), channel(blue), channel(alpha)};
}

} // namespace platform
