/*
 * Checks the request headers, the account-number body and the encoder's refusal of numbers JSON
 * cannot hold. launchWith stores a customer and a merchant in the shared SDKInitializeModel, and
 * getAPIHeader and forCurrentRun read that run's values back. The tests do not reset this state,
 * so their expectations have to hold after earlier launches too.
 */
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/APIHeader.hpp"
#include "sdk/api/EncodableDictionary.hpp"
#include "sdk/api/PaymentOptionsMerchant.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vorek;

namespace {
void launchWith(std::optional<std::string> token, std::optional<std::string> merchantCode) {
    auto customer = std::make_shared<LaunchCustomerModel>("Mona", "mona@example.com", "0101");
    customer->setToken(token);
    auto merchant = std::make_shared<LaunchMerchantModel>(merchantCode, "REF", "SK");
    SDKInitializeModel::shared()->initializeLaunchSDK(std::make_shared<VorekLaunchModel>(customer, merchant, std::nullopt, std::nullopt), false);
}

struct Amount {
    double value;
};
// dictionary finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Amount.
void to_json(platform::Json& j, const Amount& a) {
    j = platform::Json::object();
    platform::coding::put(j, "amount", a.value);
}
} // namespace

TEST(APIHeader, AuthorizationOnlyWithANonEmptyToken) {
    platform::HttpHeaders fixed = {{"Accept", "application/json"}, {"Content-Type", "application/json"}, {"Accept-Language", "en-gb"}};
    EXPECT_EQ(APIHeader::getAPIHeader(), fixed);
    launchWith(std::string(), std::nullopt);
    EXPECT_EQ(APIHeader::getAPIHeader(), fixed);
    launchWith(std::string(" tok 1"), std::nullopt);
    // Changed after the launch to show that Accept-Language keeps its fixed value and does not
    // follow the app language.
    VorekSDKConfigurationManager::shared()->appLanguage = "ar-eg";
    auto headers = APIHeader::getAPIHeader();
    ASSERT_EQ(headers.size(), 4u);
    EXPECT_EQ(headers[2].second, "en-gb");
    // The token goes out untrimmed: the space after "Bearer" and the token's own leading space
    // make two.
    EXPECT_EQ(headers[3], (std::pair<std::string, std::string>{"Authorization", "Bearer  tok 1"}));
}

TEST(PaymentOptionsMerchant, EncodesTheAccountNumberOnlyWhenPresent) {
    EXPECT_EQ(dictionary(PaymentOptionsMerchant{"ACC-1"})->dump(), R"({"accountNumber":"ACC-1"})");
    EXPECT_EQ(dictionary(PaymentOptionsMerchant{})->dump(), "{}");
    auto decoded = platform::coding::decode<PaymentOptionsMerchant>(std::string_view(R"({"accountNumber":"A","x":1})"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->accountNumber, "A");
    // With no merchant code the run's record holds an empty text, which is still written; only
    // nullopt drops the key.
    EXPECT_EQ(platform::coding::encode(PaymentOptionsMerchant::forCurrentRun())->dump(), R"({"accountNumber":""})");
    launchWith(std::nullopt, std::string("MC-9"));
    EXPECT_EQ(PaymentOptionsMerchant::forCurrentRun().accountNumber, "MC-9");
}

TEST(EncodableDictionary, RefusesNonFiniteNumbers) {
    EXPECT_EQ(dictionary(Amount{1.5})->dump(), R"({"amount":1.5})");
    // The whole encoding fails here, so an infinite or NaN amount cannot reach a body as null.
    EXPECT_FALSE(dictionary(Amount{std::numeric_limits<double>::infinity()}));
    EXPECT_FALSE(dictionary(Amount{std::nan("")}));
}
