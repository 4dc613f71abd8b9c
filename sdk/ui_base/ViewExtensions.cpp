/*
 * Applies shadows, corner masks and text field padding directly to the views and layers passed in.
 * Sizes are read at the time of the call, so call these after layout and again after a resize.
 */
#include "sdk/ui_base/ViewExtensions.hpp"

#include "sdk/core/SDKInitializeModel.hpp"

namespace vorek {

void applySketchShadow(platform::Layer& layer, const SketchShadow& s) {
    layer.shadowColor = s.color;
    layer.shadowOpacity = s.alpha;
    layer.shadowOffset = platform::Size{s.x, s.y};
    // Half the blur is the layer's radius: the default blur of 4 gives 2.
    layer.shadowRadius = s.blur / 2.0;
    // Without spread the path is cleared, so the shadow follows the layer's own shape. A negative
    // inset grows the rectangle: spread 3 turns 100 by 40 into 106 by 46.
    if (s.spread == 0) layer.shadowPath.reset();
    else layer.shadowPath = platform::BezierPath::rectangle(layer.bounds.insetBy(-s.spread, -s.spread));
}

void roundCorners(platform::View& view, platform::RectCorner corners, double radius) {
    auto mask = std::make_shared<platform::ShapeLayer>();
    mask->path = platform::BezierPath::roundedRect(view.bounds(), corners, platform::Size{radius, radius});
    view.layer()->mask = mask;
}

void applyMirtalsShadow(platform::View& view) {
    auto& style = SDKInitializeModel::shared()->style;
    auto& layer = *view.layer();
    // Clipping to the bounds would cut off the shadow, which is drawn outside them.
    layer.masksToBounds = false;
    layer.shadowColor = style ? style->tertiaryColor() : std::nullopt;
    layer.shadowOffset = platform::Size{0, 0};
    layer.shadowOpacity = 0.5f;
    layer.shadowRadius = 2;
}

namespace {
std::shared_ptr<platform::View> padding(const platform::TextField& field, double width) {
    return std::make_shared<platform::View>(platform::Rect(0, 0, width, field.frame().height()));
}
} // namespace

void setLeftPaddingPoints(platform::TextField& field, double width) {
    field.setLeftView(padding(field, width));
    field.leftViewMode = platform::TextFieldViewMode::always;
}

void setRightPaddingPoints(platform::TextField& field, double width) {
    field.setRightView(padding(field, width));
    field.rightViewMode = platform::TextFieldViewMode::always;
}

} // namespace vorek
