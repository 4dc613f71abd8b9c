// Query values built by the library reach the gateway exactly as given: a "+", "&" or "=" in a
// merchant code, profile id, card token or promo merchant number neither turns into a space nor
// adds or changes a query item.
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/card_requests/CardTokenizationParams.hpp"
#include "sdk/charge_fields/PromoCodeParams.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyParams.hpp"
#include "sdk/merchant/MerchantInfo.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <gtest/gtest.h>

using namespace vorek;

namespace {

// Sends URLs made by the library's builders and examines how the gateway received them; what the
// gateway answers plays no part.
class QueryEncodingFlow : public testsupport::SimulatorTest {
protected:
    void SetUp() override {
        SimulatorTest::SetUp();
        platform::RunReset::resetAll();
        // Set after the reset, so that the reset cannot undo it.
        VorekSDKConfigurationManager::shared()->serverAddress = sim().baseURL();
    }
    // The customer and merchant set by the test must not stay behind in the shared models for the
    // next one.
    void TearDown() override { platform::RunReset::resetAll(); }

    // Forgets earlier requests, sends the URL and returns the last request recorded. If none
    // arrived, an empty one is returned, and the caller's value checks fail instead of an index
    // going out of range.
    gatewaysim::RecordedRequest requestFor(const std::string& url) {
        sim().clearRecordedRequests();
        bool done = false;
        ApiManager::makeApiCall(url, platform::HttpMethod::Get, platform::Json::object(), std::nullopt,
                                [&done](auto, auto, auto) { done = true; });
        EXPECT_TRUE(platform::MainQueue::shared().runUntil([&] { return done; }, 20));
        auto recorded = sim().recordedRequests();
        return recorded.empty() ? gatewaysim::RecordedRequest{} : recorded.back();
    }
};

} // namespace

TEST_F(QueryEncodingFlow, ValuesWithPlusAmpersandAndEqualsArriveIntact) {
    const std::string code = "a+b&c=d ==";
    // Without encoding, the "&" would end the profile id and add a signature item of its own.
    const std::string profile = "p+1&signature=forged";
    const std::string mobile = "+20 105&x=1";
    auto customer = std::make_shared<LaunchCustomerModel>("Mona", "mona@example.com", mobile);
    customer->setCustomerProfileId(profile);
    // Must be set before the cases are built, because the URL builders take the customer and
    // merchant from the shared model.
    SDKInitializeModel::shared()->customer = customer;
    SDKInitializeModel::shared()->merchant = std::make_shared<LaunchMerchantModel>(code, "order-1", "key");

    // The expected pairs are decoded values, and they name only the items under test; a URL may
    // carry others.
    struct Case {
        const char* name;
        std::string url;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    const std::vector<Case> cases = {
        {"card list", CardTokenizationParams::urlToGetCardList(), {{"merchantCode", code}, {"customerProfileId", profile}}},
        {"card delete", CardTokenizationParams::urlToDeleteCard("t+1&x=2"), {{"merchantCode", code}, {"cardToken", "t+1&x=2"}}},
        {"promo", PromoCodeParams::urlToValidatePromoCode(), {{"merchantAccNo", code}}},
        {"loyalty", LoyaltyParams::urlToGetPointsHistory(0), {{"merchantAccNo", code}, {"mobileNo", mobile}}},
        {"merchant info", MerchantInfo::shared()->urlToGetMerchantInfo(), {{"accountNumber", code}}},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.url.empty()) << c.name;
        auto request = requestFor(c.url);
        for (const auto& [name, value] : c.expected) EXPECT_EQ(request.queryValue(name), value) << c.name << " " << name;
        // The mobile number and the card token both contain an "&x=" part, so an x item would mean
        // that a value had been split.
        EXPECT_FALSE(request.queryValue("x")) << c.name;
        // None of the values contains a percent sign, so "%25" can only come from encoding twice:
        // "+" becomes %2B once and %252B the second time.
        EXPECT_EQ(request.query.find("%25"), std::string::npos) << c.name << ": encoded twice: " << request.query;
    }
    // The profile id must not have added a second signature item.
    auto list = requestFor(CardTokenizationParams::urlToGetCardList());
    int signatures = 0;
    // Goes through all the items, since looking up one value by name would not reveal a duplicate.
    // Each match adds 1, and the single one expected is the builder's own.
    for (const auto& [key, value] : list.queryItems) signatures += key == "signature";
    EXPECT_EQ(signatures, 1);
}
