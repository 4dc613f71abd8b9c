/*
 * Resolves the library's colours. Each accessor passes a theme slot and a palette case to themed,
 * which takes the slot's colour if the current theme has set it and otherwise parses the palette's
 * hex text. The theme is fetched on every call, so a colour obtained earlier does not follow a
 * later theme change.
 */
#include "sdk/ui_base/ThemeColors.hpp"

#include "sdk/core/ColorHex.hpp"
#include "sdk/core/ThemeStyle.hpp"

namespace vorek {

std::string hexText(Color color) {
    switch (color) {
        case Color::theme: return "#44B0A0";
        case Color::lightBorder: return "#F0F0F0";
        case Color::darkBorder: return "#C4C6C6";
        case Color::shadow: return "#ccccc";
        case Color::darkBackground: return "#FFFFFF";
        case Color::lightBackground: return "#F9F9F9";
        case Color::intermidiateBackground: return "#cccc99";
        case Color::darkText: return "#000000";
        case Color::lightText: return "#cccccc";
        case Color::intermidiateText: return "#898989";
        // Same default as theme, yet a separate case with its own slot, so a host can change one
        // and leave the other.
        case Color::affirmation: return "#44B0A0";
        case Color::negation: return "#ff3300";
    }
    return "";
}

platform::Color value(Color color) { return colorFromHexString(hexText(color)); }

namespace {
using Slot = std::optional<platform::Color> ThemeStyle::*;
// The slot is a pointer to a member of ThemeStyle, which lets one function serve all the
// accessors. With no theme, or with lightText unset, customLightTextColor gives #cccccc.
platform::Color themed(Slot slot, Color fallback) {
    auto theme = ThemeManager::shared()->themeStyle();
    if (theme && ((*theme).*slot)) return *((*theme).*slot);
    return value(fallback);
}
} // namespace

// In each accessor the slot and the fallback must name the same colour, as the compiler cannot
// notice a mismatched pair.
platform::Color themeColor() { return themed(&ThemeStyle::theme, Color::theme); }
platform::Color lightBorderColor() { return themed(&ThemeStyle::lightBorder, Color::lightBorder); }
platform::Color darkBorderColor() { return themed(&ThemeStyle::darkBorder, Color::darkBorder); }
platform::Color shadowColor() { return themed(&ThemeStyle::shadow, Color::shadow); }
platform::Color darkBackgroundColor() { return themed(&ThemeStyle::darkBackground, Color::darkBackground); }
platform::Color lightBackgroundColor() { return themed(&ThemeStyle::lightBackground, Color::lightBackground); }
platform::Color intermidiateBackgroundColor() {
    return themed(&ThemeStyle::intermidiateBackground, Color::intermidiateBackground);
}
platform::Color customDarkTextColor() { return themed(&ThemeStyle::darkText, Color::darkText); }
platform::Color customLightTextColor() { return themed(&ThemeStyle::lightText, Color::lightText); }
platform::Color intermidiateTextColor() { return themed(&ThemeStyle::intermidiateText, Color::intermidiateText); }
platform::Color affirmationColor() { return themed(&ThemeStyle::affirmation, Color::affirmation); }
platform::Color negationColor() { return themed(&ThemeStyle::negation, Color::negation); }

} // namespace vorek
