/*
 * Writes a small bundle folder to disk for each test and reads it back through the bundle's
 * lookups: identifier, localized strings, resource paths, property lists and JSON. The registry of
 * bundles and the preferred languages are set through static calls, so they belong to no single
 * bundle object and a test sets what it relies on. The property list parser is also checked alone,
 * on text held in memory.
 */
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/FileIO.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/PropertyList.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using platform::Bundle;
using platform::Json;

namespace {

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep apart the folders of tests that run at the same
        // time.
        root_ = fs::temp_directory_path() / ("bundle-test-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would otherwise mix its files into
        // this one.
        fs::remove_all(root_);
        fs::create_directories(root_ / "en.lproj");
        fs::create_directories(root_ / "ar.lproj");
        write("Info.plist", platform::PropertyList::toXml(Json{{"CFBundleIdentifier", "com.test.Fixture"}}));
        // Only English has "quote", so an Arabic lookup has a key to miss; the two kinds of
        // comment and the escapes exercise the parser.
        write("en.lproj/Target.strings", "/* c */ \"hello\" = \"Hello\";\n// line\n\"quote\" = \"say \\\"hi\\\"\\n\";\n");
        write("ar.lproj/Target.strings", "\"hello\" = \"\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7\";\n");
        write("data.json", "{\"a\": [1, 2]}");
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& rel, const std::string& bytes) {
        // A failed write marks the test as failed but leaves only this helper, as ASSERT macros
        // return from the function they stand in.
        ASSERT_TRUE(platform::writeFileBytes((root_ / rel).string(), bytes));
    }
    fs::path root_;
};

} // namespace

TEST_F(BundleTest, RegisteredBundleIsFoundUntilUnregistered) {
    auto bundle = Bundle::atPath(root_.string());
    EXPECT_EQ(bundle->bundleIdentifier(), "com.test.Fixture");
    // Opening a bundle by its path does not register it, so its identifier finds nothing yet.
    EXPECT_EQ(Bundle::forIdentifier("com.test.Fixture"), nullptr);
    Bundle::registerBundle(bundle);
    EXPECT_EQ(Bundle::forIdentifier("com.test.Fixture"), bundle);
    Bundle::unregister("com.test.Fixture");
    EXPECT_EQ(Bundle::forIdentifier("com.test.Fixture"), nullptr);
}

TEST_F(BundleTest, LibraryBundleIsFoundBesideTheLoadedLibraryAndCanBeHidden) {
    // Nothing here registers this bundle: the lookup has to find it by itself, and after the
    // unregister below it must not find it again.
    auto bundle = Bundle::forIdentifier("com.app.VorekFramework");
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->pathForResource("Configuration", "plist").has_value());
    Bundle::unregister("com.app.VorekFramework");
    EXPECT_EQ(Bundle::forIdentifier("com.app.VorekFramework"), nullptr);
}

TEST_F(BundleTest, StringsFollowThePreferredLanguageAndFallBack) {
    auto bundle = Bundle::atPath(root_.string());
    struct Case {
        std::vector<std::string> languages;
        std::string key;
        std::string expected;
    };
    // "ar-EG" is served by ar.lproj, and "fr-FR", which has no folder, by English. A key missing
    // from the chosen language's table is not looked for in English: "quote" in Arabic gives the
    // fallback.
    const Case cases[] = {
        {{"en-US"}, "hello", "Hello"},
        {{"ar-EG", "en"}, "hello", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"},
        {{"fr-FR"}, "hello", "Hello"},
        {{"en"}, "quote", "say \"hi\"\n"},
        {{"ar"}, "quote", "quote"},
        {{"en"}, "missing", "missing"},
        {{"en"}, "", ""},
    };
    for (const auto& c : cases) {
        platform::Locale::setPreferredLanguages(c.languages);
        EXPECT_EQ(bundle->localizedString(c.key, c.key, "Target"), c.expected) << c.key;
    }
    platform::Locale::setPreferredLanguages({"en"});
    EXPECT_EQ(bundle->localizedString("hello", "", "NoSuchTable"), "hello");
    // A missing table acts like a missing key: the caller's fallback comes back.
    EXPECT_EQ(bundle->localizedString("hello", "fallback", "NoSuchTable"), "fallback");
}

TEST_F(BundleTest, ResourcesPropertyListsAndJson) {
    auto bundle = Bundle::atPath(root_.string());
    EXPECT_TRUE(bundle->pathForResource("data", "json"));
    EXPECT_FALSE(bundle->pathForResource("data", "plist"));
    // A name that climbs out of the bundle finds nothing, even when the file exists.
    ASSERT_TRUE(platform::writeFileBytes(root_.string() + "-outside.json", "{}"));
    EXPECT_FALSE(bundle->pathForResource("../" + root_.filename().string() + "-outside", "json"));
    fs::remove(root_.string() + "-outside.json");
    EXPECT_EQ(bundle->jsonResource("data"), Json::parse("{\"a\": [1, 2]}"));
    auto info = bundle->propertyList("Info");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["CFBundleIdentifier"], "com.test.Fixture");
    // The text stops inside the dictionary; the reader must give nothing rather than the part it
    // has read.
    write("broken.plist", "<plist><dict><key>x</key>");
    EXPECT_FALSE(bundle->propertyList("broken"));
}

TEST(PropertyList, ReadsEveryKindOfValue) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>s</key><string>text</string><key>i</key><integer>-3</integer><key>r</key><real>1.5</real>
<key>t</key><true/><key>a</key><array><string>x</string><integer>7</integer></array>
<key>d</key><data>Zm9v</data></dict></plist>)";
    auto value = platform::PropertyList::parse(xml);
    ASSERT_TRUE(value);
    EXPECT_EQ((*value)["s"], "text");
    EXPECT_EQ((*value)["i"], -3);
    EXPECT_EQ((*value)["r"], 1.5);
    EXPECT_EQ((*value)["t"], true);
    EXPECT_EQ((*value)["a"], Json::parse(R"(["x", 7])"));
    // Data stays the base64 text of the file; it is not decoded to "foo".
    EXPECT_EQ((*value)["d"], "Zm9v");
    EXPECT_FALSE(platform::PropertyList::parse("not a plist"));
}
