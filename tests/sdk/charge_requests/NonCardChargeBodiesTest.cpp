// The wallet, cash-account, cash-on-delivery, reference-number, coupon and AVL charge bodies:
// keys, presence rules and signatures against digests computed outside the library
// (printf '%s' 'text' | sha256sum, upper-cased).
#include "sdk/charge_requests/AVLParams.hpp"
#include "sdk/charge_requests/ChargeWithCouponParams.hpp"
#include "sdk/charge_requests/PayByCashAccountParams.hpp"
#include "sdk/charge_requests/PayByCashOnDeliveryParams.hpp"
#include "sdk/charge_requests/PayByRefNumberParameters.hpp"
#include "sdk/charge_requests/PayByWalletParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

namespace {

// Gives each test the same signed-in run: customer profile P7 and merchant M1 with reference R9
// and key KEY. The charge bodies read these from the shared run object, not from constructor
// arguments, which is why the signed texts in the tests start with M1R9P7 and end with KEY.
class NonCardChargeBodiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears the shared state before the customer and merchant are installed; doing it
        // afterwards could wipe them again.
        platform::RunReset::resetAll();
        auto customer = std::make_shared<LaunchCustomerModel>("Mona", "mona@example.com", "01012345678");
        customer->setCustomerProfileId("P7");
        merchant = std::make_shared<LaunchMerchantModel>("M1", "R9", "KEY");
        auto& run = *SDKInitializeModel::shared();
        run.customer = customer;
        run.merchant = merchant;
    }
    // The run, configuration and loyalty objects are shared by the whole process, so values set in
    // a test would otherwise reach the next one.
    void TearDown() override { platform::RunReset::resetAll(); }

    template <class Body> static Json encoded(const Body& body) { return platform::coding::encode(body).value(); }
    // The same object the run holds, kept so that a test can change the merchant after SetUp and
    // have the next body see it.
    std::shared_ptr<LaunchMerchantModel> merchant;
};

} // namespace

TEST_F(NonCardChargeBodiesTest, SignaturesMatchIndependentDigests) {
    // M1R9P7MWALLET12.5001012345678KEY
    EXPECT_EQ(encoded(PayByWalletParams("01012345678", 12.5, nullptr))["signature"],
              "D57F58D03D5BEA01EC380E807B9324E3E916A0BB4393867B42A64D595330806F");
    // M1R9P7MWALLET12.50KEY
    EXPECT_EQ(encoded(PayByWalletParams(std::nullopt, 12.5, nullptr))["signature"],
              "1BF68BCA4C2FC4714915B9D1146BF2EA4080631FFC44F2BFF169D89638F87B0E");
    // M1R9P7CashAccount150.00KEY
    EXPECT_EQ(encoded(PayByCashAccountParams(150, nullptr))["signature"],
              "CED8BDC096A99C396306A1E5739121AA4C77CC27DAAF06D206FF2C45829EEE86");
    // M1R9P7PayAtVorek1234.50KEY
    EXPECT_EQ(encoded(PayByRefNumberParameters(1234.5, nullptr))["signature"],
              "085679B8DABC5E93E054E6B84307BEC322837AFA165B5E9F04D3415183DF89F3");
    // M1R9P7PayAtVorek150.00KEY: the coupon charge signs the launch merchant's own method.
    merchant->setPaymentMethod(PaymentMethod::payAtVorek);
    // Neither the coupon text nor the partner id enters the signed text, and the amount 150 is
    // signed with two decimals as 150.00.
    EXPECT_EQ(encoded(ChargeWithCouponParams("save10 ", "689470", 150, nullptr))["signature"],
              "3FD5E56B2B6E01B2E5E17642E127F287A11468432311A5ADB2CC163657F2731C");
    // M1R9P7PayUsingCC12.50 4111111111111111 29 07 123 KEY
    SavedCard card;
    // The card parts follow the amount in the signed text in the order number, expiry year, expiry
    // month, cvv. The year comes before the month, so swapping the two changes the digest.
    card.cardNumber = "4111111111111111";
    card.cardExpiryYear = "29";
    card.cardExpiryMonth = "07";
    card.cvv = "123";
    // The token has no place in the signed text, nor have the sender, purpose and beneficiary
    // arguments; a digest that took in any of them would not match.
    card.token = "tok";
    EXPECT_EQ(encoded(AVLParams(card, false, 12.5, "S", "T", "B", "010"))["signature"],
              "350ABB6302C8BB393F3696A0CA25236ABE900A54C92B346D6AC9CB00F20F44FD");
    // M1R9CashOnDelivery150.00KEY: no profile id, nothing between the reference and the method.
    SDKInitializeModel::shared()->customer->setCustomerProfileId(std::nullopt);
    // An absent profile id adds no placeholder or separator, so the reference R9 is followed
    // directly by the method name.
    EXPECT_EQ(encoded(PayByCashOnDeliveryParams(150, nullptr))["signature"],
              "AD6DBA5C1D1FD31256C274D3A82CF2A4CDB547E7DA041B057A71613ED54959FC");
}

TEST_F(NonCardChargeBodiesTest, ReadySignatureReplacesTheDigestOnlyWhenNotEmpty) {
    SDKInitializeModel::shared()->signature = "READY";
    // A signature already stored in the run is sent unchanged, with no hashing of the body's own
    // values.
    EXPECT_EQ(encoded(PayByCashAccountParams(1, nullptr))["signature"], "READY");
    SDKInitializeModel::shared()->signature = "";
    // An empty stored signature counts as none. The digest is computed again and equals the one
    // for the same run and amount in the signature test.
    EXPECT_EQ(encoded(PayByCashAccountParams(150, nullptr))["signature"],
              "CED8BDC096A99C396306A1E5739121AA4C77CC27DAAF06D206FF2C45829EEE86");
}

TEST_F(NonCardChargeBodiesTest, WalletBodiesDifferOnlyByTheWalletNumber) {
    // Set so that currencyCode has a value; it is one of the twelve keys counted below.
    VorekSDKConfigurationManager::shared()->currency = "EGP";
    // Neither a wallet number nor an amount is given. The amount key is still sent, but the wallet
    // number key is not.
    Json qr = encoded(PayByWalletParams(std::nullopt, std::nullopt, nullptr));
    for (const char* key :
         {"merchantCode", "merchantRefNum", "customerProfileId", "paymentMethod", "customerName", "customerMobile",
          "customerEmail", "amount", "description", "language", "signature", "currencyCode"})
        EXPECT_TRUE(qr.contains(key)) << key;
    // The loop proves that the twelve names are present, and the size proves that there is no
    // further key.
    EXPECT_EQ(qr.size(), 12u);
    EXPECT_FALSE(qr.contains("debitMobileWalletNo"));
    // SetUp installs no cart, and without one the key is left out altogether.
    EXPECT_FALSE(qr.contains("chargeItems"));
    EXPECT_EQ(qr["language"], "EN");
    // An empty wallet number is still a value and is sent as such; only nullopt removes the key.
    EXPECT_EQ(encoded(PayByWalletParams("", 1, nullptr))["debitMobileWalletNo"], "");
}

TEST_F(NonCardChargeBodiesTest, CashAccountSendsFixedCardFieldsAndRoundedPoints) {
    // A cart that exists but has no lines is sent as an empty array, unlike the missing cart in
    // the wallet test, which sends no key.
    SDKInitializeModel::shared()->chargeItems = ChargeItems{};
    Json body = encoded(PayByCashAccountParams(std::nullopt, nullptr));
    EXPECT_EQ(body["enable3DS"], false);
    // The capture mode is the number 0 in this body, whereas the AVL body sends a boolean under
    // the same key.
    EXPECT_EQ(body["authCaptureModePayment"], 0);
    // With no app language set, this body falls back to en-gb, while the wallet bodies fall back
    // to EN.
    EXPECT_EQ(body["language"], "en-gb");
    EXPECT_EQ(body["orderPlacementChannel"], "app");
    EXPECT_EQ(body["chargeItems"], Json::array());
    // A nullopt amount is sent as 0 and does not drop the key.
    EXPECT_EQ(body["amount"], 0);
    for (const char* absent : {"cardToken", "cvv", "installmentPlanId", "returnUrl", "loyaltyPoints", "cashAccount",
                               "couponValidationRequest", "selectedShippingAddress"})
        EXPECT_FALSE(body.contains(absent)) << absent;

    // The profile's first "SDA" account, whether or not points are redeemed.
    LoyaltyInfo::shared()->setCustomerInfo(platform::coding::decode<CustomerLoyaltyInfo>(Json::parse(R"({"walletAccounts":[
        {"accountTypeCode":"LYA","accountNumber":"L-1"},
        {"accountTypeCode":"SDA","accountNumber":"SDA-1"},
        {"accountTypeCode":"SDA","accountNumber":"SDA-2"}]})")).value());
    // A new body is built after the profile is set. The LYA account ahead of it is skipped, and
    // SDA-2 is ignored because an SDA account has already been found.
    body = encoded(PayByCashAccountParams(1, nullptr));
    EXPECT_EQ(body["cashAccount"]["accountNumber"], "SDA-1");
    // The profile does hold an LYA account, but no points were redeemed in this run, so it is not
    // sent.
    EXPECT_FALSE(body.contains("loyaltyAccount"));
}

TEST_F(NonCardChargeBodiesTest, ReferenceAndCashOnDeliveryPresenceRules) {
    SDKInitializeModel::shared()->customer = nullptr;
    SDKInitializeModel::shared()->merchant = nullptr;
    // Both bodies follow the same presence rules without a customer or merchant: the merchant code
    // and mobile number are sent as empty strings, while the optional fields listed below lose
    // their keys.
    for (Json body : {encoded(PayByRefNumberParameters(1, nullptr)), encoded(PayByCashOnDeliveryParams(1, nullptr))}) {
        EXPECT_EQ(body["merchantCode"], "");
        EXPECT_EQ(body["customerMobile"], "");
        for (const char* absent : {"customerProfileId", "customerName", "customerCif", "branchCode", "serviceTypeCode",
                                   "selectedDeliveryType", "couponValidationRequest"})
            EXPECT_FALSE(body.contains(absent)) << absent;
        EXPECT_EQ(body["language"], "en-gb");
    }
    // P7 alone before the method when there is no merchant: P7CashOnDelivery0.00
    auto customer = std::make_shared<LaunchCustomerModel>(std::nullopt, std::nullopt, std::nullopt);
    customer->setCustomerProfileId("P7");
    SDKInitializeModel::shared()->customer = customer;
    // With no merchant, its code, reference and key each add nothing to the signed text. The
    // missing amount is signed as 0.00, not skipped.
    EXPECT_EQ(encoded(PayByCashOnDeliveryParams(std::nullopt, nullptr))["signature"],
              "C758D4F86C8A0BB59A99F7C4E22E1F81AACFAF2988654B867F499BCFAB2EFC44");
    // The cash-account body names the channel as app; this one has no such key.
    EXPECT_FALSE(encoded(PayByRefNumberParameters(1, nullptr)).contains("orderPlacementChannel"));
}

TEST_F(NonCardChargeBodiesTest, CouponChargeKeepsTheCodeAndSendsSkuAndQuantityOnly) {
    auto line = std::make_shared<ChargeItemsParamsModel>("A1", "Cake", 10, 3);
    // The add-on is there to show that it does not reach the coupon's purchase items.
    line->addons = ChargeItems{std::make_shared<ChargeItemsParamsModel>("A1-x", std::nullopt, 1, 1)};
    SDKInitializeModel::shared()->chargeItems = ChargeItems{line};
    // The coupon keeps its spaces and lower case here, whereas PromoCodeParams upper-cases the
    // code it is given.
    Json body = encoded(ChargeWithCouponParams(" save10 ", "689470", 150, nullptr));
    // The launch merchant's method goes into the signature of this charge but is not a field of
    // its body.
    EXPECT_FALSE(body.contains("paymentMethod"));
    // The order description comes from the cart line's description.
    EXPECT_EQ(body["description"], "Cake");
    // The cart line also has a price, a description and an add-on, and none of them appears among
    // the purchase items. The amount is the constructor's 150, not the line's 10 * 3 = 30.
    EXPECT_EQ(body["couponValidationRequest"], Json::parse(R"({"language":"EN","coupon":" save10 ","partnerId":"689470",
                              "purchaseItems":[{"itemSKU":"A1","quantity":3}],"purchaseAmount":150})"));
}

TEST_F(NonCardChargeBodiesTest, AvlBodyCarriesFourPropertiesAndOneAvlLine) {
    // The transfer is the one line, whatever cart the launch gave.
    SDKInitializeModel::shared()->chargeItems =
        ChargeItems{std::make_shared<ChargeItemsParamsModel>("croissant", "Butter croissant", 35, 4)};
    Json plain = encoded(AVLParams(std::nullopt, std::nullopt, 12.5, "Sara", std::nullopt, "Omar", "0100"));
    // The four properties keep this order, and an absent purpose is sent with an empty value, so
    // the array has the same length whatever the user filled in.
    EXPECT_EQ(plain["customProperties"], Json::parse(R"([{"key":"senderName","value":"Sara"},
        {"key":"transactionPurpose","value":""},{"key":"beneficiaryName","value":"Omar"},
        {"key":"beneficiaryWalletNumber","value":"0100"}])"));
    EXPECT_EQ(plain["extraBillingAccKeys"], Json::array());
    // Must hold before element 0 is read below.
    ASSERT_EQ(plain["chargeItems"].size(), 1u);
    EXPECT_EQ(plain["chargeItems"][0]["itemId"], "item_AVL");
    // The price of the single line is the transfer amount, 12.5, with a quantity of 1; the four
    // croissants at 35 set above are not sent.
    EXPECT_EQ(plain["chargeItems"][0]["price"], 12.5);
    EXPECT_EQ(plain["chargeItems"][0]["quantity"], 1);
    EXPECT_EQ(plain["description"], "");
    // Without a saved card the number is an empty string, yet the method is still PayUsingCC.
    EXPECT_EQ(plain["cardNumber"], "");
    EXPECT_EQ(plain["paymentMethod"], "PayUsingCC");
    // A nullopt 3DS choice leaves out these three keys together; the next body passes true and
    // gets them all.
    for (const char* absent : {"enable3DS", "authCaptureModePayment", "returnUrl"})
        EXPECT_FALSE(plain.contains(absent));

    Json secure = encoded(AVLParams(std::nullopt, true, 1, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(secure["enable3DS"], true);
    // Turning 3DS on sends the capture mode as false, along with an address for the bank page to
    // return to.
    EXPECT_EQ(secure["authCaptureModePayment"], false);
    EXPECT_NE(secure["returnUrl"].get<std::string>().find("/returnpage"), std::string::npos);
}
