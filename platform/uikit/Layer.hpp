#pragma once
// Layers: the drawing settings of a view (corners, border, shadow, mask) kept as values that
// tests and the library read back.
#include "platform/uikit/Color.hpp"
#include "platform/uikit/Geometry.hpp"

#include <memory>
#include <optional>

namespace platform {

/// A path outline: a rectangle with some corners rounded.
struct BezierPath {
    Rect rect;
    RectCorner roundedCorners = RectCorner::allCorners;
    Size cornerRadii;

    /// A plain rectangle.
    static BezierPath rectangle(Rect r) { return BezierPath{r, RectCorner::allCorners, Size{0, 0}}; }
    /// A rectangle whose `corners` are rounded by `radii`; the other corners stay square.
    static BezierPath roundedRect(Rect r, RectCorner corners, Size radii) { return BezierPath{r, corners, radii}; }
    /// The radius used at `corner` (0 for a square corner).
    Size radiusAt(RectCorner corner) const { return contains(roundedCorners, corner) ? cornerRadii : Size{0, 0}; }
    bool operator==(const BezierPath&) const = default;
};

class Layer {
public:
    virtual ~Layer() = default;

    Rect bounds;
    double cornerRadius = 0;
    double borderWidth = 0;
    std::optional<Color> borderColor;
    std::optional<Color> shadowColor;
    float shadowOpacity = 0;
    Size shadowOffset{0, -3};
    double shadowRadius = 3;
    std::optional<BezierPath> shadowPath;
    bool masksToBounds = false;
    /// The corners `cornerRadius` rounds.
    RectCorner maskedCorners = RectCorner::allCorners;
    std::shared_ptr<Layer> mask;
};

/// A layer drawn from a path; used as a mask.
class ShapeLayer : public Layer {
public:
    std::optional<BezierPath> path;
};

} // namespace platform
