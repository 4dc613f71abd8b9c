/*
 * Checks that query items can be added to a URL and read back without one value altering another
 * item. appendQueryItem changes the URL in place, and valueOf gives the decoded text, so the tests
 * compare both the whole address and the value read back. The last test joins an API path to a
 * host by plain string concatenation.
 */
#include "platform/foundation/URL.hpp"
#include "sdk/api/APIConstants.hpp"
#include "sdk/api/URLExtensions.hpp"

#include <gtest/gtest.h>

using platform::URL;

TEST(URLExtensions, AppendsItemsAfterExistingOnes) {
    auto url = *URL::fromString("https://gw.test/api?a=1");
    vorek::appendQueryItem(url, "page", "2");
    EXPECT_EQ(url.absoluteString(), "https://gw.test/api?a=1&page=2");
    // A repeated name is added as a second item, not merged, and a nullopt value gives the bare
    // name with no equals sign.
    vorek::appendQueryItem(url, "page", "3");
    vorek::appendQueryItem(url, "flag", std::nullopt);
    EXPECT_EQ(url.absoluteString(), "https://gw.test/api?a=1&page=2&page=3&flag");
}

TEST(URLExtensions, ValuesAreEncodedSoTheyCannotAddItems) {
    auto url = *URL::fromString("https://gw.test/api");
    vorek::appendQueryItem(url, "q", "two words");
    vorek::appendQueryItem(url, "merchantCode", "x&admin=1#frag");
    EXPECT_EQ(url.absoluteString().find(' '), std::string::npos);
    EXPECT_NE(url.absoluteString().find("two%20words"), std::string::npos);
    // The ampersand inside the merchantCode value is escaped, so no admin item comes into being,
    // and reading merchantCode returns the full original text.
    EXPECT_EQ(vorek::valueOf(url, "admin"), std::nullopt);
    EXPECT_EQ(vorek::valueOf(url, "merchantCode"), "x&admin=1#frag");
    EXPECT_EQ(vorek::valueOf(url, "q"), "two words");
}

TEST(URLExtensions, ValueOfReadsTheFirstExactName) {
    auto url = *URL::fromString("https://gw.test/returnpage?statusCode=200&statusCode=400&bare&empty=");
    EXPECT_EQ(vorek::valueOf(url, "statusCode"), "200");
    // Names are compared with exact case.
    EXPECT_EQ(vorek::valueOf(url, "StatusCode"), std::nullopt);
    // A bare name reads as nullopt, just like a missing one, while a name with an equals sign and
    // nothing after it reads as an empty string.
    EXPECT_EQ(vorek::valueOf(url, "bare"), std::nullopt);
    EXPECT_EQ(vorek::valueOf(url, "empty"), "");
    EXPECT_EQ(vorek::valueOf(*URL::fromString("https://gw.test/x"), "statusCode"), std::nullopt);
}

TEST(APIConstants, CardTokenPathJoinsWithoutSeparator) {
    std::string url = "https://gw.test";
    // The constant has no leading slash, so the base address has to end in one to give a usable
    // path.
    url += vorek::CardTokenizationAPIs::cardToken;
    EXPECT_EQ(url, "https://gw.testdodeduvo-api/api/cards/cardToken");
    EXPECT_STREQ(vorek::APIConstants::accountNumber, "accountNumber");
}
