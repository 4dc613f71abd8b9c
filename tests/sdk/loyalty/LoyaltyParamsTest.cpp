// The loyalty GET URLs: fixed query order, values percent-encoded, every "+" written "%2B".
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyParams.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace vorek;

namespace {
// Checks the exact text of the loyalty URLs, which are built from process-wide state as well as
// arguments. The fixture writes a server address, merchant and customer into shared singletons;
// each test then changes what it needs and calls the static builders, which read that state at
// call time. The fixture values contain "+", "=", "&" and a space, so a missed escape shows up in
// the comparison.
class LoyaltyParamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        VorekSDKConfigurationManager::shared()->serverAddress = "https://gw.example/";
        SDKInitializeModel::shared()->merchant =
            std::make_shared<LaunchMerchantModel>("1tPy6aid7bNahA+u+iQCnK==", "ref-1", "secret");
        SDKInitializeModel::shared()->customer =
            std::make_shared<LaunchCustomerModel>("Hana", "hana@example.com", "+20 105&x=1");
    }
};
} // namespace

TEST_F(LoyaltyParamsTest, HistoryURLsCarryMerchantMobilePageAndSizeInOrder) {
    // The mobile "+20 105&x=1" becomes "%2B20%20105%26x%3D1"; a bare "&" would start a second
    // parameter named x.
    const std::string query = "?merchantAccNo=1tSa6uxz2nRbgY%2Bb%2BcZGyA%3D%3D&mobileNo=%2B20%20105%26x%3D1";
    EXPECT_EQ(LoyaltyParams::urlToGetPointsHistory(0),
              "https://gw.example/dodeduvo-api/api/merchant/promo/customer-points" + query + "&page=0&size=10");
    EXPECT_EQ(LoyaltyParams::urlToGetVouchersHistory(3),
              "https://gw.example/dodeduvo-api/api/merchant/promo/customer-vouchers" + query + "&page=3&size=10");
    // A negative page goes out unchanged, neither clamped nor refused.
    EXPECT_EQ(LoyaltyParams::urlToGetVouchersHistory(-1),
              "https://gw.example/dodeduvo-api/api/merchant/promo/customer-vouchers" + query + "&page=-1&size=10");
    EXPECT_EQ(LoyaltyParams::urlToGetProgramVouchers(),
              "https://gw.example/dodeduvo-api/api/merchant/promo/program/vouchers" + query);
    EXPECT_EQ(LoyaltyParams::urlToGetCustomerInformation(), "https://gw.example/dodeduvo-api/api/customers/auth-data");
}

TEST_F(LoyaltyParamsTest, MissingRunDataGiveEmptyValuesNotMissingKeys) {
    // A customer that is absent altogether and a merchant without a code end the same way, as a
    // key with nothing after "=".
    SDKInitializeModel::shared()->customer.reset();
    SDKInitializeModel::shared()->merchant->setMerchantCode(std::nullopt);
    EXPECT_EQ(LoyaltyParams::urlToGetProgramVouchers(),
              "https://gw.example/dodeduvo-api/api/merchant/promo/program/vouchers?merchantAccNo=&mobileNo=");
}

TEST_F(LoyaltyParamsTest, ServerAddressIsJoinedAsItStands) {
    // The "+" in the host is rewritten as well, so the rule is not limited to query values.
    VorekSDKConfigurationManager::shared()->serverAddress = "https://gw+1.example/";
    EXPECT_EQ(LoyaltyParams::urlToGetCustomerInformation(), "https://gw%2B1.example/dodeduvo-api/api/customers/auth-data");
    // No slash is inserted, so the address has to end with its own.
    VorekSDKConfigurationManager::shared()->serverAddress = "https://gw.example";
    EXPECT_EQ(LoyaltyParams::urlToGetCustomerInformation(), "https://gw.exampledodeduvo-api/api/customers/auth-data");
    // A space in the address is not escaped; the builders give an empty string instead of a URL.
    VorekSDKConfigurationManager::shared()->serverAddress = "https://gw example/";
    EXPECT_EQ(LoyaltyParams::urlToGetPointsHistory(0), "");
    EXPECT_EQ(LoyaltyParams::urlToGetCustomerInformation(), "");
}
