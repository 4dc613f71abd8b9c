#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Locale.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Localized.hpp"

#include <gtest/gtest.h>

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
