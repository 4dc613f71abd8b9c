#pragma once
// Points, sizes and rectangles in points, with the origin at the top left and y growing downwards.
#include <cstdint>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}
    Rect(Point o, Size s) : origin(o), size(s) {}

    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    /// Whether `p` lies inside (the lower and right edges excluded).
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    /// The rectangle moved inwards by dx on the left and right and dy on the top and bottom (negative grows it).
    Rect insetBy(double dx, double dy) const { return Rect(origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy); }
    bool operator==(const Rect&) const = default;
};

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    bool operator==(const EdgeInsets&) const = default;
};

/// Corners of a rectangle, combinable as flags.
enum class RectCorner : std::uint8_t { topLeft = 1, topRight = 2, bottomLeft = 4, bottomRight = 8, allCorners = 15 };
inline RectCorner operator|(RectCorner a, RectCorner b) {
    return static_cast<RectCorner>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
inline bool contains(RectCorner set, RectCorner corner) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(corner)) == static_cast<std::uint8_t>(corner);
}

/// The size a view reports when it has no natural size along an axis.
inline constexpr double NoIntrinsicMetric = -1.0;

} // namespace platform
