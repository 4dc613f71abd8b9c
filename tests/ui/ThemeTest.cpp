/*
 * Checks how colours are chosen and applied: theme slots with and without a host's theme, hex
 * parsing, the host style's defaults, and the view helpers for shadows, padding and borders. The
 * theme manager and the initialise model are shared objects that keep their values between tests,
 * so each test that depends on one first puts it into a known state.
 */
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/ColorHex.hpp"
#include "sdk/ui_base/DesignableView.hpp"
#include "sdk/ui_base/ThemeColors.hpp"
#include "sdk/core/ThemeStyle.hpp"
#include "sdk/ui_base/ViewExtensions.hpp"

#include <gtest/gtest.h>

using RGB = platform::Color;
using namespace vorek;

TEST(ThemeColors, WithoutAThemeEverySlotIsItsPaletteColour) {
    // Another test may have left a theme in the shared manager, so it is removed before the
    // palette is read.
    ThemeManager::shared()->setThemeStyle(nullptr);
    EXPECT_EQ(themeColor(), RGB::rgb(68, 176, 160));
    EXPECT_EQ(customDarkTextColor(), RGB::rgb(0, 0, 0));
    // Read as one number, the five digits are 0x0CCCCC, which splits into 0C, CC and CC: 12, 204
    // and 204.
    EXPECT_EQ(shadowColor(), RGB::rgb(12, 204, 204));  // "#ccccc": five digits
    EXPECT_EQ(darkBackgroundColor(), RGB::white());
    EXPECT_EQ(intermidiateBackgroundColor(), RGB::rgb(204, 204, 153));
    EXPECT_EQ(negationColor(), RGB::rgb(255, 51, 0));
    EXPECT_EQ(affirmationColor(), themeColor());
}

TEST(ThemeColors, AHostColourWinsForItsSlotOnlyUntilALaunchWithoutTheme) {
    auto host = RGB::rgb(10, 20, 30, 128);
    // Only the dark text slot is given; the two other slots checked below must still come from the
    // palette.
    ThemeManager::shared()->setThemeStyle(std::make_shared<ThemeStyle>(ThemeStyle::Colors{.darkText = host}));
    EXPECT_EQ(customDarkTextColor(), host);  // alpha included
    EXPECT_EQ(customLightTextColor(), RGB::rgb(204, 204, 204));
    EXPECT_EQ(lightBorderColor(), RGB::rgb(240, 240, 240));
    // Setting no theme drops the host's colour again and leaves the shared manager without a theme
    // for later tests.
    ThemeManager::shared()->setThemeStyle(nullptr);
    EXPECT_EQ(customDarkTextColor(), RGB::black());
}

TEST(ThemeColors, HexTextsParseExactlyIncludingOddInputs) {
    struct Case {
        const char* text;
        RGB color;
    };
    // The digits form one number whose low three bytes are the colour. "abc" is 0x000ABC, so 0,
    // 10, 188; in "#80FF0000" the leading 80 is dropped. Surrounding white space, one "#" or a
    // "0x" is accepted. Parsing stops at the first other character, so "44 B0A0" is just 0x44, a
    // blue of 68, and a text with no digits at the front, such as "xyz" or one with a second "#",
    // is black.
    for (const auto& c : {Case{"016891", RGB::rgb(1, 104, 145)}, Case{" #FFFFFF\n", RGB::white()},
                          Case{"abc", RGB::rgb(0, 10, 188)}, Case{"#80FF0000", RGB::rgb(255, 0, 0)},
                          Case{"0x44B0A0", RGB::rgb(68, 176, 160)}, Case{"##44B0A0", RGB::black()},
                          Case{"xyz", RGB::black()}, Case{"", RGB::black()}, Case{"44 B0A0", RGB::rgb(0, 0, 68)}}) {
        EXPECT_EQ(colorFromHexString(c.text), c.color) << c.text;
    }
}

TEST(HostStyle, DefaultsAndOverridesOfTheFourColours) {
    Style defaults;
    EXPECT_EQ(defaults.primaryColor(), RGB::rgb(1, 104, 145));
    EXPECT_EQ(defaults.secondaryColor(), RGB::rgb(255, 212, 1));
    // The tertiary key is absent; decoding still succeeds and that colour keeps its default.
    auto decoded = platform::coding::decode<Style>(platform::Json{{"headerColorHex", "FF0000"}, {"primaryColorHex", ""}});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->headerColor(), RGB::rgb(255, 0, 0));
    EXPECT_EQ(decoded->primaryColor(), RGB::rgb(1, 104, 145));
    EXPECT_EQ(decoded->tertiaryColor(), RGB::rgb(1, 104, 145));
}

TEST(ViewExtensions, SketchShadowDefaultsAndSpread) {
    platform::Layer layer;
    layer.bounds = platform::Rect(0, 0, 100, 40);
    applySketchShadow(layer);
    EXPECT_EQ(layer.shadowColor, RGB::rgb(167, 169, 169));
    EXPECT_FLOAT_EQ(layer.shadowOpacity, 0.17f);
    EXPECT_EQ(layer.shadowOffset, (platform::Size{0, 2}));
    EXPECT_EQ(layer.shadowRadius, 2);
    // Without a spread no path is set.
    EXPECT_FALSE(layer.shadowPath);
    applySketchShadow(layer, {.spread = 3});
    ASSERT_TRUE(layer.shadowPath);
    // The path is the bounds grown by the spread on every side: the origin moves from 0 to -3, the
    // width becomes 100 + 6 and the height 40 + 6. The bounds must therefore be right before the
    // call.
    EXPECT_EQ(layer.shadowPath->rect, platform::Rect(-3, -3, 106, 46));
}

TEST(ViewExtensions, BrandedShadowUsesTheRunsTertiaryColourOrNone) {
    platform::View v(platform::Rect(0, 0, 10, 10));
    // Clipping is switched on first so that the test can see the call switch it off; a layer that
    // masks to its bounds would cut away the shadow outside them.
    v.setClipsToBounds(true);
    SDKInitializeModel::shared()->style.reset();
    applyMirtalsShadow(v);
    // Without a style only the colour is missing; opacity, radius and offset are set all the same.
    EXPECT_EQ(v.layer()->shadowColor, std::nullopt);
    EXPECT_FALSE(v.layer()->masksToBounds);
    EXPECT_FLOAT_EQ(v.layer()->shadowOpacity, 0.5f);
    EXPECT_EQ(v.layer()->shadowRadius, 2);
    EXPECT_EQ(v.layer()->shadowOffset, (platform::Size{0, 0}));
    SDKInitializeModel::shared()->style = Style();
    applyMirtalsShadow(v);
    EXPECT_EQ(v.layer()->shadowColor, RGB::rgb(1, 104, 145));
}

TEST(ViewExtensions, PaddingAndDesignableProperties) {
    platform::TextField field(platform::Rect(0, 0, 200, 44));
    setLeftPaddingPoints(field, 10);
    ASSERT_TRUE(field.leftView());
    // The padding is a spacer view as wide as the requested points and as tall as the field, here
    // 10 by 44.
    EXPECT_EQ(field.leftView()->frame(), platform::Rect(0, 0, 10, 44));
    EXPECT_EQ(field.leftViewMode, platform::TextFieldViewMode::always);

    DesignableView d;
    EXPECT_EQ(d.borderColor(), std::nullopt);
    d.setBorderColor(RGB::white());
    // Passing no colour after white must clear the layer's border colour and not keep the last
    // one.
    d.setBorderColor(std::nullopt);
    EXPECT_EQ(d.layer()->borderColor, std::nullopt);
    d.setCornerRadius(8);
    EXPECT_EQ(d.layer()->cornerRadius, 8);
}
