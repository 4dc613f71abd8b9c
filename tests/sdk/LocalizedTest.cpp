#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Locale.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/Localized.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using vorek::Localized;

TEST(Localized, LooksUpTheLibraryTableInThePreferredLanguage) {
    platform::Locale::setPreferredLanguages({"en-GB"});
    EXPECT_EQ(Localized::getString("NetworkError_ConnectionLost"), "The connection was lost.");
    platform::Locale::setPreferredLanguages({"ar-EG"});
    EXPECT_EQ(Localized::getString("NetworkError_ConnectionLost"), "انقطع الاتصال.");
}

TEST(Localized, MissingEntryOrBundleGivesTheKey) {
    EXPECT_EQ(Localized::getString("Cancel"), "Cancel");
    EXPECT_EQ(Localized::getString(""), "");
    platform::Bundle::unregister(vorek::kFrameworkBundleIdentifier);
    EXPECT_EQ(Localized::getString("NetworkError_ConnectionLost"), "NetworkError_ConnectionLost");
}

// Every text the library looks up exists in each language it ships: a key missing from one table
// would show the bare key to that language's customers.
TEST(Localized, EveryLanguageHoldsTheSameKeys) {
    auto bundle = vorek::frameworkBundle();
    ASSERT_TRUE(bundle);
    auto keys = [&](const std::string& localization) {
        std::ifstream in(bundle->bundlePath() + "/" + localization + ".lproj/Target.strings");
        std::stringstream text;
        text << in.rdbuf();
        std::set<std::string> out;
        for (const auto& [key, value] : platform::parseStringsFile(text.str())) {
            EXPECT_FALSE(value.empty()) << localization << ": " << key;
            out.insert(key);
        }
        return out;
    };
    const auto english = keys("en");
    EXPECT_GT(english.size(), 100u);
    for (const auto& localization : bundle->localizations()) EXPECT_EQ(keys(localization), english) << localization;
}

// The Arabic table names each thing with one word: the mobile number (هاتف محمول), removing
// (إزالة), asking (يرجى) and the ValU brand as written. A word the table gave up must not come
// back in a new entry, nor "المستبدل" (what was exchanged) as a discount's title.
TEST(Localized, TheArabicTableNamesEachThingWithOneWord) {
    auto bundle = vorek::frameworkBundle();
    ASSERT_TRUE(bundle);
    std::ifstream in(bundle->bundlePath() + "/ar.lproj/Target.strings");
    std::stringstream text;
    text << in.rdbuf();
    for (const auto& [key, value] : platform::parseStringsFile(text.str())) {
        for (const char* retired : {"موبايل", "حذف", "من فضلك", "فاليو", "المستبدل", "كاملا\n"})
            EXPECT_EQ((value + "\n").find(retired), std::string::npos) << key << " = " << value << " holds " << retired;
        if (value.find("هاتف") != std::string::npos) {
            EXPECT_NE(value.find("الهاتف المحمول"), std::string::npos) << key << " = " << value;
        }
    }
}
