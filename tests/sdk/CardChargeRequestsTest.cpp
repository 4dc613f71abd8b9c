// The card charge bodies and the card-token requests: keys, presence rules, order and signatures.
// Expected digests are SHA-256 of the signature texts computed outside the library
// (printf '%s' TEXT | sha256sum, upper-cased).
#include <limits>
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/card_manager/CardDetails.hpp"
#include "sdk/card_manager/CardDetailsModel.hpp"
#include "sdk/card_requests/CardTokenizationParams.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/card_requests/ChargePaymentParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/card_requests/PayWithClearCardParams.hpp"
#include "sdk/card_requests/PayWithSelectedCardParams.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/charge_fields/PromoCodeParams.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/shipping/ShippingInfo.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/foundation/TimeZone.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

namespace {

// Expected in the returnUrl key and also part of the signed texts behind the fixed digests, so
// changing it means computing those digests again.
const std::string kReturnURL = "http://merchant.vorek.example/returnpage";

// Lists the keys in the order the object iterates them. Comparing the result with a vector
// therefore pins the order of the keys as well as their presence, and an added key fails the test
// too.
std::vector<std::string> keysOf(const Json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Gives each test a known merchant, customer and currency in the SDK's shared state, which the
// request bodies read in addition to their own arguments. The merchant and customer members point
// to the same objects as that state, so a setter called on them in a test shows in the next body.
class CardRequests : public ::testing::Test {
protected:
    void SetUp() override {
        // The shared objects outlive a single test, so values such as a ready signature or a
        // scheduled time left by an earlier one would change the bodies and digests expected here.
        platform::RunReset::resetAll();
        auto state = SDKInitializeModel::shared();
        merchant = std::make_shared<LaunchMerchantModel>("M1", "R1", "K");
        customer = std::make_shared<LaunchCustomerModel>("Mona", "mona@example.com", "0100");
        customer->setCustomerProfileId("P1");
        state->merchant = merchant;
        state->customer = customer;
        VorekSDKConfigurationManager::shared()->currency = "EGP";
    }
    // Resets again so that other suites in the same binary do not start with this merchant and
    // customer.
    void TearDown() override { platform::RunReset::resetAll(); }
    template <class T>
    Json encoded(const T& body) {
        // A failed encoding is reported with EXPECT because the ASSERT macros work only in
        // functions returning void. The empty Json returned then lets the test go on to its own
        // checks.
        auto j = platform::coding::encode(body);
        EXPECT_TRUE(j.hasValue());
        return j.hasValue() ? j.value() : Json();
    }
    std::shared_ptr<LaunchMerchantModel> merchant;
    std::shared_ptr<LaunchCustomerModel> customer;
};

} // namespace

TEST_F(CardRequests, SavedCardBodyWithThreeDSecureHasItsKeysInOrderAndSignsTheReturnURL) {
    // A plan id of 0 means no plan: installmentPlanId is missing from the expected keys, and the
    // return URL takes its place in the signed text.
    Json j = encoded(PayWithSelectedCardParams({.cardToken = "T", .cvv = "123", .installmentPlanId = 0, .amount = 150,
                                                .enable3DS = true}));
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"merchantCode", "merchantRefNum", "customerProfileId", "cardToken",
                                                   "customerMobile", "customerEmail", "paymentMethod", "amount",
                                                   "currencyCode", "description", "signature", "cvv", "enable3DS",
                                                   "customerName", "language", "authCaptureModePayment", "returnUrl"}));
    EXPECT_EQ(j["paymentMethod"], "CARD");
    EXPECT_EQ(j["language"], "en-gb");
    // The body carries the amount as a number, while the signature uses its two-decimal text,
    // 150.00.
    EXPECT_EQ(j["amount"], 150.0);
    EXPECT_EQ(j["description"], "");
    EXPECT_EQ(j["authCaptureModePayment"], 0);
    EXPECT_EQ(j["returnUrl"], kReturnURL);
    // M1 R1 P1 CARD 150.00 T 123 <return URL> K
    EXPECT_EQ(j["signature"], "E0F0E6918084B968A71C9CFC9106841937F74E2A996AAC4EE73C50C6A75AAE95");
}

// A positive plan id pushes the return URL out of the signed text but not out of the body. With
// plan 12 the digest is the same with 3-D Secure on or off, yet returnUrl is sent only when it is
// on. Plan ids 0 and -1 both count as no plan: same digest, no key.
TEST_F(CardRequests, SavedCardSignatureTakesThePlanInPlaceOfTheReturnURL) {
    struct Case {
        std::int64_t plan;
        bool secure;
        std::optional<double> amount;
        const char* digest;
        bool hasPlan, hasReturn;
    };
    const Case cases[] = {
        // M1 R1 P1 CARD 150.00 T 123 12 K, whether 3-D Secure is on or off
        {12, true, 150, "81D4F4A5E23BA4DE18A5CBC10A320A28C83B9C88DA1E69C793DACA246E93E020", true, true},
        {12, false, 150, "81D4F4A5E23BA4DE18A5CBC10A320A28C83B9C88DA1E69C793DACA246E93E020", true, false},
        // no plan, no 3-D Secure, no amount: M1 R1 P1 CARD 0.00 T 123 K
        {0, false, std::nullopt, "D1E19C297302DAF908EECC4BD538540EC1568E2CAE3BF0D9BF6A770884D6C460", false, false},
        {-1, false, std::nullopt, "D1E19C297302DAF908EECC4BD538540EC1568E2CAE3BF0D9BF6A770884D6C460", false, false},
    };
    for (const auto& c : cases) {
        Json j = encoded(PayWithSelectedCardParams(
            {.cardToken = "T", .cvv = "123", .installmentPlanId = c.plan, .amount = c.amount, .enable3DS = c.secure}));
        SCOPED_TRACE(c.plan);
        EXPECT_EQ(j["signature"], c.digest);
        EXPECT_EQ(j.contains("installmentPlanId"), c.hasPlan);
        EXPECT_EQ(j.contains("returnUrl"), c.hasReturn);
        // The saved-card body states enable3DS even when it is false, unlike the card-number body,
        // which then leaves the key out.
        EXPECT_EQ(j["enable3DS"], c.secure);
    }
}

// Without a customer the name, mobile and email are still sent as empty texts, but the profile id
// is dropped from both the body and the signed text, so CARD follows R1 directly. Plan and 3-D
// Secure are left at their defaults, which add nothing to the signature.
TEST_F(CardRequests, SavedCardWithoutCustomerSendsEmptyTextsAndLeavesOutTheProfileId) {
    SDKInitializeModel::shared()->customer = nullptr;
    Json j = encoded(PayWithSelectedCardParams({.cardToken = "T", .cvv = "123", .amount = 150}));
    EXPECT_FALSE(j.contains("customerProfileId"));
    EXPECT_FALSE(j.contains("customerCif"));
    EXPECT_EQ(j["customerName"], "");
    EXPECT_EQ(j["customerMobile"], "");
    EXPECT_EQ(j["customerEmail"], "");
    // M1 R1 CARD 150.00 T 123 K
    EXPECT_EQ(j["signature"], "17933DDD0DEA60DA87CA9422F15A68666B2948EC6BD34E2EB2B9C7786D58E690");
}

// A signature supplied by the host wins over the computed one in both charge bodies and in the
// card-token requests, whatever the other arguments are.
TEST_F(CardRequests, ReadySignatureReplacesTheDigestOnlyWhenNotEmpty) {
    SDKInitializeModel::shared()->signature = "HOST-SIGNED";
    EXPECT_EQ(encoded(PayWithSelectedCardParams({.cardToken = "T", .cvv = "1"}))["signature"], "HOST-SIGNED");
    EXPECT_EQ(encoded(ChargePaymentParamsModel({.installmentPlanId = 3}))["signature"], "HOST-SIGNED");
    EXPECT_EQ(CardTokenizationParams::getSignature(), "HOST-SIGNED");
    SDKInitializeModel::shared()->signature = "";
    // An empty signature counts as none, so the digest is computed again: SHA-256 is 32 bytes,
    // which makes 64 hex characters.
    EXPECT_EQ(encoded(PayWithSelectedCardParams({.cardToken = "T", .cvv = "123", .amount = 150}))["signature"].get<std::string>().size(), 64u);
}

TEST_F(CardRequests, CartLinesGiveTheFirstLineDescriptionAndTravelUnchanged) {
    auto first = std::make_shared<ChargeItemsParamsModel>("i1", std::nullopt, 10.0, 2);
    auto second = std::make_shared<ChargeItemsParamsModel>("i2", "second", 5.0, 1);
    SDKInitializeModel::shared()->chargeItems = ChargeItems{first, second};
    Json j = encoded(PayWithSelectedCardParams({.cardToken = "T", .cvv = "123"}));
    // The first line alone decides the description. It has none here, so the body sends an empty
    // text and does not fall through to "second".
    EXPECT_EQ(j["description"], "");
    ASSERT_EQ(j["chargeItems"].size(), 2u);
    EXPECT_EQ(j["chargeItems"][1]["description"], "second");
    // The cart holds pointers to these lines, so this change reaches the next body without setting
    // chargeItems again.
    first->charge_description = "first";
    EXPECT_EQ(encoded(PayWithSelectedCardParams({.cardToken = "T", .cvv = "123"}))["description"], "first");
}

TEST_F(CardRequests, LoyaltyCourierAndCouponComeFromTheirServicesWithTheSharedRules) {
    auto loyalty = LoyaltyInfo::shared();
    // Points are rounded up to a whole number, 12.2 to 13, while the monetary value 37.5 is sent
    // as it is.
    loyalty->setLoyaltyPoints(12.2);
    loyalty->setLoyaltyPointsMonetary(37.5);
    // The LYA account is deliberately second, so the expected L1 shows that the account is picked
    // by its type code and not by its position.
    loyalty->setCustomerInfo(platform::coding::decode<CustomerLoyaltyInfo>(Json::parse(
        R"({"walletAccounts":[{"accountTypeCode":"SDA","accountNumber":"S1"},{"accountTypeCode":"LYA","accountNumber":"L1"}]})")).value());
    // The coupon is given in lower case and expected in upper case: save10 becomes SAVE10.
    loyalty->setVoucher(std::make_shared<PromoCodeParams>("save10", "689470", 100.0));
    auto option = [](const char* code) {
        auto o = std::make_shared<DeliveryDataModel>();
        o->code = code;
        return o;
    };
    // Two options are offered and the first one, EXPRESS, is expected. It is sent only while the
    // service type is exactly "DELIVERY", hence the next line.
    ShippingInfo::shared()->setSelectedCourier(
        std::make_shared<Courier>("C1", "Courier", std::vector{option("EXPRESS"), option("SLOW")}));
    merchant->setServiceType("DELIVERY");
    Json j = encoded(PayWithSelectedCardParams({.cardToken = "T", .cvv = "123"}));
    EXPECT_EQ(j["loyaltyPoints"], 13.0);
    EXPECT_EQ(j["loyaltyPointsMonetary"], 37.5);
    EXPECT_EQ(j["loyaltyAccount"]["accountNumber"], "L1");
    EXPECT_EQ(j["couponValidationRequest"]["coupon"], "SAVE10");
    EXPECT_EQ(j["selectedDeliveryType"]["code"], "EXPRESS");
    EXPECT_EQ(j["serviceTypeCode"], "DELIVERY");

    // A courier without options sends none; "delivery" is not "DELIVERY".
    ShippingInfo::shared()->setSelectedCourier(
        std::make_shared<Courier>("C2", "Empty", std::vector<std::shared_ptr<DeliveryDataModel>>{}));
    EXPECT_FALSE(encoded(PayWithSelectedCardParams({.cardToken = "T", .cvv = "123"})).contains("selectedDeliveryType"));
    // Puts a courier with an option back, so that the letter case of the service type is the only
    // reason left for the missing key below.
    ShippingInfo::shared()->setSelectedCourier(std::make_shared<Courier>("C1", "Courier", std::vector{option("EXPRESS")}));
    merchant->setServiceType("delivery");
    EXPECT_FALSE(encoded(PayWithSelectedCardParams({.cardToken = "T", .cvv = "123"})).contains("selectedDeliveryType"));

    merchant->setServiceType("PICKUP");
    // Zero points remove loyaltyPoints and also loyaltyAccount, although the customer info with
    // the L1 account is still set. The checks below use the card-number body, which follows the
    // same rules as the saved-card one.
    loyalty->setLoyaltyPoints(0);
    loyalty->setLoyaltyPointsMonetary(std::nullopt);
    j = encoded(ChargePaymentParamsModel(ChargePaymentParamsModel::Args{}));
    EXPECT_FALSE(j.contains("selectedDeliveryType"));
    EXPECT_FALSE(j.contains("loyaltyPoints"));
    EXPECT_FALSE(j.contains("loyaltyAccount"));
    EXPECT_FALSE(j.contains("loyaltyPointsMonetary"));
}

// The device's wall-clock time with a literal "Z", as the checkout shows it: 14:07:09.120 UTC on
// 5 March 2024 is 16:07:09.120 in Cairo, written with ASCII digits and the Gregorian calendar
// whatever the device's locale.
TEST_F(CardRequests, ScheduledTimeIsTheDeviceClockWithALiteralZ) {
    platform::TimeZone::setCurrent("Africa/Cairo");
    // These locales bring other digits or calendars with them; the Buddhist calendar of th_TH, for
    // instance, would write 2024 as 2567.
    for (const char* locale : {"en_US", "ar_EG", "ar_SA@calendar=islamic-umalqura", "th_TH", "fa_IR"}) {
        platform::Locale::setCurrent(locale);
        // The double nearest to 1709647629.120 lies slightly below it, so cutting off the digits
        // after the milliseconds would give .119; the text has to be rounded to reach .120.
        EXPECT_EQ(ChargeRequestSupport::scheduledTimeText(1709647629.120), "2024-03-05T16:07:09.120Z") << locale;
    }
    SDKInitializeModel::shared()->scheduledTime = platform::Date{1709647629.120};
    EXPECT_EQ(encoded(PayWithSelectedCardParams(PayWithSelectedCardParams::Args{}))["scheduledTime"], "2024-03-05T16:07:09.120Z");

    // Milliseconds passed where seconds are meant: the year is written in full, as shown.
    platform::TimeZone::setCurrent("UTC");
    // Read as seconds, 1741010700000 is about 55,170 years after 1970, so the year has five digits
    // and must not be cut to four or refused.
    EXPECT_EQ(ChargeRequestSupport::scheduledTimeText(1741010700000.0), "57140-06-07T19:20:00.000Z");
    // A time that is no number has no text, and the body no key: never an empty text.
    for (double none : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(ChargeRequestSupport::scheduledTimeText(none), std::nullopt) << none;
        SDKInitializeModel::shared()->scheduledTime = platform::Date{none};
        EXPECT_FALSE(encoded(PayWithSelectedCardParams(PayWithSelectedCardParams::Args{})).contains("scheduledTime")) << none;
    }
}

// The nearest double to 1234567.005 is slightly less than it, so printf with %.2f would give
// 1234567.00. Rounding the decimal digits gives 1234567.01. This text goes into the signature, so
// a cent of difference changes the digest.
TEST_F(CardRequests, AmountTextIsTwoDecimalsInTheCLocale) {
    // Rounded on the decimal value, as the gateway reads the body's number.
    EXPECT_EQ(ChargeRequestSupport::amountText(1234567.005), "1234567.01");
    EXPECT_EQ(ChargeRequestSupport::amountText(0.1), "0.10");
}

// Unlike the saved-card signature, this one takes both the plan and the return URL, plan first.
// The expiry year comes before the month, so 07 and 28 are signed as 28 07.
TEST_F(CardRequests, CardNumberBodySignsPlanThenReturnURL) {
    auto address = std::make_shared<AddressList>();
    // The address parts are joined by the separator $#!$, which the body replaces with a comma.
    address->address = "Flat 2$#!$Tahrir St$#!$Cairo";
    // Only the code of the governorate is sent, CAI. The city, area and receiver name are not set
    // and go out as empty texts, not as missing keys.
    address->governorate = KeyDetails{.id = 1, .code = "CAI", .namePrimaryLang = "Cairo", .nameSecondaryLang = std::nullopt};
    SavedCard card{.cardNumber = "4111111111111111", .cardExpiryMonth = "07", .cardExpiryYear = "28", .cvv = "123"};
    Json j = encoded(ChargePaymentParamsModel({.card = card, .installmentPlanId = 6, .enable3DS = true, .amount = 150, .address = address}));
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"merchantCode", "customerName", "customerMobile", "customerEmail",
                                                   "customerProfileId", "cardNumber", "cardExpiryYear", "cardExpiryMonth",
                                                   "cvv", "merchantRefNum", "amount", "currencyCode", "language",
                                                   "signature", "paymentMethod", "description", "enable3DS",
                                                   "authCaptureModePayment", "returnUrl", "installmentPlanId",
                                                   "selectedShippingAddress"}));
    // A boolean in this body, where the saved-card body expects the number 0 under the same key.
    EXPECT_EQ(j["authCaptureModePayment"], false);
    EXPECT_EQ(j["selectedShippingAddress"],
              (Json{{"address", "Flat 2,Tahrir St,Cairo"}, {"governorate", "CAI"}, {"city", ""}, {"area", ""}, {"receiverName", ""}}));
    // M1 R1 P1 CARD 150.00 4111111111111111 28 07 123 6 <return URL> K
    EXPECT_EQ(j["signature"], "651B2A4C26A37BDEAB2C848EC6800701564550D384D8050212D18F91BDE4D84E");

    // Without a card the number is an empty text and the encoding still succeeds. With enable3DS
    // off, the flag itself and both keys that go with it are left out.
    Json plain = encoded(ChargePaymentParamsModel({.card = std::nullopt, .enable3DS = false}));
    EXPECT_EQ(plain["cardNumber"], "");
    EXPECT_FALSE(plain.contains("enable3DS"));
    EXPECT_FALSE(plain.contains("authCaptureModePayment"));
    EXPECT_FALSE(plain.contains("returnUrl"));
}

// This body takes the payment method from the merchant, so PayUsingCC stands both in the body and
// in the signed text where the other two charge bodies have CARD. It has no customer name,
// language or 3-D Secure keys, and 99.5 is signed as 99.50.
TEST_F(CardRequests, EnteredCardBodySignsTheMerchantsPaymentMethod) {
    merchant->setPaymentMethod(PaymentMethod::card);
    auto card = std::make_shared<CardDetailsModel>("4111111111111111", "07", "28", "123");
    Json j = encoded(PayWithClearCardParams(card, 99.5, nullptr));
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"merchantCode", "merchantRefNum", "customerProfileId", "cardNumber",
                                                   "cardExpiryYear", "cardExpiryMonth", "cvv", "customerMobile",
                                                   "customerEmail", "paymentMethod", "amount", "currencyCode",
                                                   "description", "signature"}));
    EXPECT_EQ(j["paymentMethod"], "PayUsingCC");
    // M1 R1 P1 PayUsingCC 99.50 4111111111111111 28 07 123 K
    EXPECT_EQ(j["signature"], "D7EBC411EDCE3E0BB5DC2B0FD9B71DAA47658487B372902C85B77451D1E5EB0F");

    // With no method set, the key is dropped and not sent empty. A null card and a missing amount
    // do not make the encoding fail either.
    merchant->setPaymentMethod(std::nullopt);
    EXPECT_FALSE(encoded(PayWithClearCardParams(nullptr, std::nullopt, nullptr)).contains("paymentMethod"));
}

// The token request names the expiry fields expiryYear and expiryMonth, without the card prefix of
// the charge bodies. It carries no signature; in these requests the signature goes into the URL
// that lists the cards, while the delete URL has none.
TEST_F(CardRequests, TokenisationBodyAndCardTokenURLs) {
    Json body = encoded(CardTokenizationParams(std::make_shared<CardDetailsModel>("4111", "07", "28", "123")));
    EXPECT_EQ(keysOf(body), (std::vector<std::string>{"merchantCode", "customerProfileId", "customerMobile",
                                                      "customerEmail", "cardNumber", "expiryYear", "expiryMonth", "cvv"}));
    EXPECT_EQ(body["expiryYear"], "28");
    EXPECT_FALSE(body.contains("signature"));

    VorekSDKConfigurationManager::shared()->serverAddress = "http://gw.example/";
    // M1 P1 K
    EXPECT_EQ(CardTokenizationParams::urlToGetCardList(),
              "http://gw.example/dodeduvo-api/api/cards/cardToken?merchantCode=M1&customerProfileId=P1&signature="
              "774C491957B9C61B9DDF7C885AB9342AA5FE9B9CB6969478591E72377C947240");
    // An empty token still gives a full URL with an empty cardToken value; the function does not
    // refuse it.
    EXPECT_EQ(CardTokenizationParams::urlToDeleteCard(""), "http://gw.example/dodeduvo-api/api/cards/cardToken?merchantCode=M1&cardToken=");
}

// Values are percent-encoded one by one, so an & or = inside a value cannot start another
// parameter: "x&signature=forged y" stays a single customerProfileId. A plus becomes %2B and a
// space %20, because many servers read a bare plus in a query as a space.
TEST_F(CardRequests, CardTokenURLQueryValuesStayEscaped) {
    VorekSDKConfigurationManager::shared()->serverAddress = "http://gw.example/";
    merchant->setMerchantCode("a+b==");
    customer->setCustomerProfileId("x&signature=forged y");
    const std::string list = CardTokenizationParams::urlToGetCardList();
    EXPECT_NE(list.find("merchantCode=a%2Bb%3D%3D&customerProfileId=x%26signature%3Dforged%20y&signature="), std::string::npos) << list;
    EXPECT_EQ(CardTokenizationParams::urlToDeleteCard("t+1&x=2"),
              "http://gw.example/dodeduvo-api/api/cards/cardToken?merchantCode=a%2Bb%3D%3D&cardToken=t%2B1%26x%3D2");
    // A space is not allowed in a host name, so no URL can be built and the result is an empty
    // text, which callers have to check for.
    VorekSDKConfigurationManager::shared()->serverAddress = "http://bad host/";
    EXPECT_EQ(CardTokenizationParams::urlToGetCardList(), "");
}

TEST(CardRecords, CardListReplyDecodesWholeOrNotAtAll) {
    // Fields may be absent, so the second card has no token, and a null "card" reads the same as a
    // missing one.
    auto ok = platform::coding::decode<CardDetails>(std::string_view(R"({"cards":[{"token":"a"},{"brand":"Visa Card"}],"card":null})"));
    ASSERT_TRUE(ok.hasValue());
    ASSERT_EQ(ok->cards->size(), 2u);
    EXPECT_FALSE((*ok->cards)[1].token);
    EXPECT_FALSE(ok->cardDetails);
    // One card with a field of the wrong type fails the whole list; the good card before it is not
    // returned alone. A status code sent as text is refused in the same way, not converted.
    EXPECT_FALSE(platform::coding::decode<CardDetails>(std::string_view(R"({"cards":[{"token":"a"},{"creationDate":"1"}]})")).hasValue());
    EXPECT_FALSE(platform::coding::decode<CardDetails>(std::string_view(R"({"statusCode":"200"})")).hasValue());
    // cardDetails is written under the key "card", and the fields that are not set are left out.
    CardDetails saved;
    saved.cardDetails = SavedCard{.token = "t"};
    EXPECT_EQ(platform::coding::encode(saved).value().dump(), R"({"card":{"token":"t"}})");
}

// A tax in the JSON is ignored: 9 is read as 0.0, while a line built in code has no tax at all.
// Setting it to 14 afterwards does not add it to the output either.
TEST(CartLine, DecodedLineHasTaxZeroAndTaxIsNeverSent) {
    auto line = platform::coding::decode<ChargeItemsParamsModel>(
        std::string_view(R"({"itemId":"i","price":-1,"quantity":0,"tax":9,"width":null,"addons":[]})"));
    ASSERT_TRUE(line.hasValue());
    EXPECT_EQ(line->tax, 0.0);
    EXPECT_FALSE(line->width);
    line->tax = 14;
    // Price -1 and quantity 0 pass through, so decoding does no range check. The price is written
    // as a floating-point number, -1.0, and an empty addons list is kept while the null width
    // disappears.
    EXPECT_EQ(platform::coding::encode(*line).value().dump(), R"({"itemId":"i","price":-1.0,"quantity":0,"addons":[]})");
    EXPECT_FALSE(ChargeItemsParamsModel("i", std::nullopt, 1, 1).tax);
    // A fractional quantity is an error and is not cut down to 2.
    EXPECT_FALSE(platform::coding::decode<ChargeItemsParamsModel>(std::string_view(R"({"itemId":"i","price":1,"quantity":2.5})")).hasValue());
}
