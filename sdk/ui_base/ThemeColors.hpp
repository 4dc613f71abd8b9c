#pragma once
// The library's default palette and the twelve theme colours: the host's colour for a slot when
// the run's theme has one, else the palette's.
#include "platform/uikit/Color.hpp"

#include <string>

namespace vorek {

/// The default palette.
enum class Color {
    theme,
    lightBorder,
    darkBorder,
    shadow,
    darkBackground,
    lightBackground,
    intermidiateBackground,
    darkText,
    lightText,
    intermidiateText,
    affirmation,
    negation
};

/// The colour text a palette case stands for.
std::string hexText(Color color);
/// The palette case's colour (opaque).
platform::Color value(Color color);

platform::Color themeColor();
platform::Color lightBorderColor();
platform::Color darkBorderColor();
platform::Color shadowColor();
platform::Color darkBackgroundColor();
platform::Color lightBackgroundColor();
platform::Color intermidiateBackgroundColor();
platform::Color customDarkTextColor();
platform::Color customLightTextColor();
platform::Color intermidiateTextColor();
platform::Color affirmationColor();
platform::Color negationColor();

} // namespace vorek
