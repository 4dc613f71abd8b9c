/*
 * Covers the request that validates a promo code, the addresses it is sent to and the decoding of
 * the reply. The request takes its code, partner and amount from the caller, but reads the cart
 * and language from shared objects, and the address functions likewise read the server and
 * merchant there. Tests must therefore set that shared state before they build a body or ask for
 * an address.
 */
#include "sdk/charge_fields/PromoCodeParams.hpp"
#include "sdk/charge_requests/PromoCodeParamsModel.hpp"
#include "sdk/charge_requests/PromoCodeResponseModel.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

namespace {

// Resets the shared run and configuration around each test, because the cart, language, server
// address and merchant set here would otherwise leak into later ones.
class PromoCodeParamsTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::RunReset::resetAll(); }
    void TearDown() override { platform::RunReset::resetAll(); }

    // Replaces the whole merchant. A nullopt code still leaves a merchant in place, just one
    // without a code.
    static void setMerchantCode(std::optional<std::string> code) {
        SDKInitializeModel::shared()->merchant = std::make_shared<LaunchMerchantModel>(code, "R9", "KEY");
    }
    static Json encoded(const PromoCodeParams& body) { return platform::coding::encode(body).value(); }
};

} // namespace

TEST_F(PromoCodeParamsTest, UpperCasesTheCodeByFullUnicodeRules) {
    EXPECT_EQ(PromoCodeParams("abc10", "689470", 100).coupon, "ABC10");
    // One letter becomes two here, so the result can be longer in characters than the input;
    // mapping character by character would not give this.
    EXPECT_EQ(PromoCodeParams("straße", "689470", 100).coupon, "STRASSE");
    EXPECT_EQ(PromoCodeParams(std::nullopt, "689470", 100).coupon, std::nullopt);
}

TEST_F(PromoCodeParamsTest, BodyWithoutCartSendsEmptyItemsAndTheAmount) {
    VorekSDKConfigurationManager::shared()->appLanguage = "ar-eg";
    // Without a cart the items key is still sent, as an empty array.
    EXPECT_EQ(encoded(PromoCodeParams("save10", "689470", 150.5)),
              Json::parse(R"({"language":"ar-eg","coupon":"SAVE10","partnerId":"689470","purchaseItems":[],
                              "purchaseAmount":150.5})"));
    VorekSDKConfigurationManager::shared()->appLanguage.reset();
    // An absent partner drops its key, but an absent amount is sent as 0 and a missing language as
    // EN.
    EXPECT_EQ(encoded(PromoCodeParams("x", std::nullopt, std::nullopt)),
              Json::parse(R"({"language":"EN","coupon":"X","purchaseItems":[],"purchaseAmount":0})"));
}

TEST_F(PromoCodeParamsTest, PurchaseItemsFollowTheCartLines) {
    auto plain = std::make_shared<ChargeItemsParamsModel>("A1", std::nullopt, 10, 3);
    auto withAddons = std::make_shared<ChargeItemsParamsModel>("B2", "Cake", 20, 1);
    // The add-ons have prices of their own, 2 and 3, so the check below can tell which one came
    // out second.
    withAddons->addons = ChargeItems{std::make_shared<ChargeItemsParamsModel>("B2-x", std::nullopt, 2, 1),
                                     std::make_shared<ChargeItemsParamsModel>("B2-y", std::nullopt, 3, 2)};
    SDKInitializeModel::shared()->chargeItems = ChargeItems{plain, withAddons};

    Json items = encoded(PromoCodeParams("c", "p", 1))["purchaseItems"];
    ASSERT_EQ(items.size(), 2u);
    // The cart line's id is sent twice, as itemSKU and as itemId. This line has no description or
    // add-ons, and the whole-object comparison shows that neither key is sent.
    EXPECT_EQ(items[0], Json::parse(R"({"itemSKU":"A1","quantity":3,"price":10.0,"itemId":"A1"})"));
    EXPECT_EQ(items[1]["description"], "Cake");
    ASSERT_EQ(items[1]["addons"].size(), 2u);
    EXPECT_EQ(items[1]["addons"][1]["price"], 3.0);
}

TEST_F(PromoCodeParamsTest, ValidationAddressesEncodePlusInBoth) {
    VorekSDKConfigurationManager::shared()->serverAddress = "http://gw.test/";
    // A raw plus sign in a query is commonly read back as a space, so the code has to travel as
    // AB%2B1.
    setMerchantCode("AB+1");
    EXPECT_EQ(PromoCodeParams::urlToValidatePromoCode(),
              "http://gw.test/dodeduvo-api/api/merchant/promo/coupons/validate?merchantAccNo=AB%2B1");
    // Same path and escaping, but this address names the parameter accountNumber where the other
    // uses merchantAccNo.
    EXPECT_EQ(PromoCodeParamsModel::urlToValidateCoupon(),
              "http://gw.test/dodeduvo-api/api/merchant/promo/coupons/validate?accountNumber=AB%2B1");
    setMerchantCode(std::nullopt);
    // Without a code the parameter stays in the address with an empty value.
    EXPECT_EQ(PromoCodeParams::urlToValidatePromoCode(),
              "http://gw.test/dodeduvo-api/api/merchant/promo/coupons/validate?merchantAccNo=");
    // A server address that cannot be used gives an empty string, which callers have to check for
    // before sending.
    VorekSDKConfigurationManager::shared()->serverAddress = "not a url";
    EXPECT_EQ(PromoCodeParams::urlToValidatePromoCode(), "");
}

TEST(PromoCodeResponseModelTest, DecodesStrictly) {
    using platform::coding::decode;
    // The unknown key is ignored and the fields that were not sent stay absent.
    auto only = decode<PromoCodeResponseModel>(std::string_view(R"({"discountAmount":15,"extra":1})"));
    ASSERT_TRUE(only);
    EXPECT_EQ(only.value().discountAmount, 15.0);
    EXPECT_FALSE(only.value().giftDescription);
    // A number in quotes is refused, not converted, and so is an object where the list is
    // expected.
    EXPECT_FALSE(decode<PromoCodeResponseModel>(std::string_view(R"({"discountAmount":"15"})")));
    EXPECT_FALSE(decode<PromoCodeResponseModel>(std::string_view(R"({"matchedItems":{}})")));
    auto matched = decode<PromoCodeResponseModel>(
        std::string_view(R"({"matchedItems":[{"itemSKU":"A1","priceAfterDiscount":9}]})"));
    ASSERT_TRUE(matched);
    // A matched item may arrive incomplete; its missing original price is absent, not zero.
    EXPECT_FALSE((*matched.value().matchedItems)[0].originalPrice);
}
