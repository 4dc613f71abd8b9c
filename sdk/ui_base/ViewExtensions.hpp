#pragma once
// Look-and-feel operations shared by the screens and cells: rounded corners, the branded soft
// shadow, design-tool shadows on layers, and padding for text fields.
#include "platform/uikit/Color.hpp"
#include "platform/uikit/Layer.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/View.hpp"

namespace vorek {

/// A design tool's shadow parameters.
struct SketchShadow {
    platform::Color color = platform::Color::rgb(167, 169, 169);
    float alpha = 0.17f;
    double x = 0;
    double y = 2;
    double blur = 4;
    double spread = 0;
};

/// Sets the layer's shadow from a design tool's parameters.
void applySketchShadow(platform::Layer& layer, const SketchShadow& shadow = {});
/// Masks the view to its bounds (as they are now) with `corners` rounded by `radius`.
void roundCorners(platform::View& view, platform::RectCorner corners, double radius);
/// The branded soft shadow in the run's style's tertiary colour.
void applyMirtalsShadow(platform::View& view);
/// Empty padding of `width` on the field's left (or right), shown always.
void setLeftPaddingPoints(platform::TextField& field, double width);
void setRightPaddingPoints(platform::TextField& field, double width);

} // namespace vorek
