/*
 * Exposes the view's corner, border and shadow settings as overridable accessor pairs. The class
 * keeps no copies, so a value written straight to the layer is what the getter returns next.
 */
#pragma once
// A plain view whose corner, border and shadow settings (kept in its layer) interface files set.
#include "platform/uikit/View.hpp"

#include <optional>

namespace vorek {

class DesignableView : public platform::View {
public:
    using platform::View::View;

    virtual double cornerRadius() const { return layer()->cornerRadius; }
    virtual void setCornerRadius(double v) { layer()->cornerRadius = v; }
    virtual double borderWidth() const { return layer()->borderWidth; }
    virtual void setBorderWidth(double v) { layer()->borderWidth = v; }
    // An empty colour is passed to the layer as it is; no default takes its place.
    virtual std::optional<platform::Color> borderColor() const { return layer()->borderColor; }
    virtual void setBorderColor(std::optional<platform::Color> c) { layer()->borderColor = c; }
    // Each shadow setting is stored independently: changing the radius leaves opacity, offset and
    // colour as they were, so an interface file has to set each one it needs.
    virtual double shadowRadius() const { return layer()->shadowRadius; }
    virtual void setShadowRadius(double v) { layer()->shadowRadius = v; }
    virtual float shadowOpacity() const { return layer()->shadowOpacity; }
    virtual void setShadowOpacity(float v) { layer()->shadowOpacity = v; }
    virtual platform::Size shadowOffset() const { return layer()->shadowOffset; }
    virtual void setShadowOffset(platform::Size v) { layer()->shadowOffset = v; }
    virtual std::optional<platform::Color> shadowColor() const { return layer()->shadowColor; }
    virtual void setShadowColor(std::optional<platform::Color> c) { layer()->shadowColor = c; }
};

} // namespace vorek
