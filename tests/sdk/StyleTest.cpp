/*
 * Checks how hex texts become colours, how a Style fills in defaults, decodes and encodes, and how
 * a launch model obtains its Style from a Style.plist in the main bundle. The colour and Style
 * tests work on values in memory, while the HostStyleList tests write real files into a temporary
 * directory installed as the main bundle. The client name test changes the language on the shared
 * configuration manager, so that state outlives the test.
 */
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/FileIO.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/core/ColorHex.hpp"
#include "sdk/core/Style.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using namespace vorek;
using platform::Color;
using platform::Json;

TEST(ColorHex, ParsesLikeAHexScanner) {
    struct Case {
        std::string text;
        Color color;
    };
    // Digits are read as one number up to the first non-hex character, and its low 24 bits give
    // red, green and blue. Short texts are therefore padded on the left: "abc" is 0x000ABC, or 0,
    // 10, 188. Eight digits lose their top byte, "44 B0A0" stops at 0x44, and a number too large
    // to hold saturates to all ones, giving white.
    const Case cases[] = {
        {"#44B0A0", {68, 176, 160}},
        {"#ccccc", {12, 204, 204}},
        {"016891", {1, 104, 145}},
        {" #FFFFFF\n", {255, 255, 255}},
        {"abc", {0, 10, 188}},
        {"#80FF0000", {255, 0, 0}},
        {"0x44B0A0", {68, 176, 160}},
        {"##44B0A0", {0, 0, 0}},
        {"xyz", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"44 B0A0", {0, 0, 68}},
        {"FFFFFFFFFFFFFFFFFFFF", {255, 255, 255}},
        // Unicode white space (no-break, ideographic, line separator) counts as white space.
        {"\u00A0#FF0000\u3000", {255, 0, 0}},
        {"\u2028016891", {1, 104, 145}},
        {"#\u00A044B0A0", {68, 176, 160}},
    };
    for (const auto& c : cases) EXPECT_EQ(colorFromHexString(c.text), c.color) << '"' << c.text << '"';
}

TEST(Style, DefaultsAndGivenColours) {
    Style style;
    EXPECT_EQ(style.primaryColor(), (Color{1, 104, 145}));
    EXPECT_EQ(style.secondaryColor(), (Color{255, 212, 1}));
    EXPECT_EQ(style.tertiaryColor(), (Color{1, 104, 145}));
    auto decoded = platform::coding::decode<Style>(Json{{"headerColorHex", "FF0000"}, {"primaryColorHex", ""}});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->headerColor(), (Color{255, 0, 0}));
    EXPECT_EQ(decoded->primaryColor(), (Color{1, 104, 145}));
    decoded->setHeaderColor(std::nullopt);
    // The header colour has no default to fall back on, unlike the primary colour.
    EXPECT_FALSE(decoded->headerColor().has_value());
    // One value of the wrong type fails the whole decode.
    EXPECT_FALSE(platform::coding::decode<Style>(Json{{"secondaryColorHex", 5}}).hasValue());
}

TEST(Style, ClientNameFollowsTheLanguageAtCreation) {
    auto config = VorekSDKConfigurationManager::shared();
    auto english = platform::coding::decode<Style>(Json{{"clientNameEn", "Shop"}});
    EXPECT_EQ(english->clientName(), "Vorek");
    config->appLanguage = "ar-eg";
    // The name is fixed when the Style is built, so the later switch to "EN" leaves this object
    // unchanged.
    Style arabic;
    EXPECT_EQ(arabic.clientName(), "زيلاك");
    config->appLanguage = "EN";
    EXPECT_EQ(arabic.clientName(), "زيلاك");
}

TEST(Style, EncodesOnlyTheTextsGiven) {
    auto decoded = platform::coding::decode<Style>(Json{{"clientNameAr", "x"}, {"headerColorHex", "#1"}, {"other", 1}});
    // The unknown key is dropped, "#1" keeps its original text, and the header key comes first
    // although the input had it second.
    EXPECT_EQ(platform::coding::encode(*decoded).value().dump(), R"({"headerColorHex":"#1","clientNameAr":"x"})");
}

namespace {
class HostStyleList : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart.
        dir_ = fs::temp_directory_path() / ("host-app-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        platform::Bundle::setMain(platform::Bundle::atPath(dir_.string()));
    }
    void TearDown() override { fs::remove_all(dir_); }
    void writeStyle(const std::string& bytes) { platform::writeFileBytes((dir_ / "Style.plist").string(), bytes); }
    static VorekLaunchModel model() { return VorekLaunchModel(nullptr, nullptr, std::nullopt, std::nullopt); }
    fs::path dir_;
};
} // namespace

TEST_F(HostStyleList, MissingOrBadListGivesTheDefaultStyle) {
    auto missing = model();
    EXPECT_EQ(missing.style()->primaryColor(), (Color{1, 104, 145}));
    writeStyle(platform::PropertyList::toXml(Json{{"primaryColorHex", 12}}));
    auto wrongType = model();
    EXPECT_EQ(wrongType.style()->primaryColor(), (Color{1, 104, 145}));
    writeStyle("garbage");
    auto unreadable = model();
    // Looks at the raw field, since the colour getter would hide a missing value behind its
    // default.
    EXPECT_FALSE(unreadable.style()->primaryColorHex.has_value());
}

TEST_F(HostStyleList, ListIsReadOnceAndNotAfterAnAssignment) {
    writeStyle(platform::PropertyList::toXml(Json{{"primaryColorHex", "#FF0000"}}));
    auto m = model();
    EXPECT_EQ(m.style()->primaryColor(), (Color{255, 0, 0}));
    writeStyle(platform::PropertyList::toXml(Json{{"primaryColorHex", "#00FF00"}}));
    // The first style() call cached red, so rewriting the file has no effect on this model.
    EXPECT_EQ(m.style()->primaryColor(), (Color{255, 0, 0}));
    auto assigned = model();
    // Assigning nullopt before the first read still counts as an assignment, so the green list on
    // disk is not loaded.
    assigned.setStyle(std::nullopt);
    EXPECT_FALSE(assigned.style().has_value());
}
