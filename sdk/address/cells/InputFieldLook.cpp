/*
 * Styles a text field through its layer and padding, and builds the title shown with it.
 */
#include "sdk/address/cells/InputFieldLook.hpp"

#include "sdk/ui_base/ViewExtensions.hpp"

namespace vorek {

void applyInputFieldLook(platform::TextField& field) {
    field.textColor = platform::Color::white();
    auto& layer = *field.layer();
    layer.borderColor = platform::Color::fromComponents(1, 1, 1, 1);
    layer.borderWidth = 1.0;
    layer.cornerRadius = 15.0;
    setLeftPaddingPoints(field, 20.0);
    setRightPaddingPoints(field, 20.0);
}

std::optional<std::string> titleWithMarker(const std::optional<std::string>& title, std::optional<bool> isRequired) {
    // "Floor" becomes "Floor*" and an absent title becomes "*". An unset `isRequired` counts as
    // false, so an absent title then stays absent.
    if (isRequired.value_or(false)) return title.value_or("") + "*";
    return title;
}

} // namespace vorek
