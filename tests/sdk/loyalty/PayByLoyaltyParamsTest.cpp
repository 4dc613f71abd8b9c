// The pay-by-loyalty charge body: fields from the run and the redemption state, and its signature.
// Expected digests are SHA-256 of the signature texts, computed outside the library.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/charge_requests/PayByLoyaltyParams.hpp"
#include "sdk/core/AddressList.hpp"

#include <gtest/gtest.h>

using namespace vorek;

namespace {
// Checks the JSON body of a loyalty payment, which is assembled from three shared singletons plus
// the amount and address given to the constructor. The fixture fills the run and the currency,
// individual tests set the redemption state, and bodyOf encodes the parameters and parses the text
// again for comparison. The redemption state is not reset by the fixture, so a test that depends
// on it sets or clears it before building the body. The last test covers the lifetime of that
// state.
nlohmann::json bodyOf(const PayByLoyaltyParams& params) {
    auto encoded = platform::coding::encode(params);
    EXPECT_TRUE(encoded.hasValue());
    return nlohmann::json::parse(encoded->dump());
}

// The SDA account comes first so that a body picking the first account, rather than the loyalty
// one, would fail the comparison.
CustomerLoyaltyInfo profileWithPoints() {
    return *platform::coding::decode<CustomerLoyaltyInfo>(std::string_view(
        R"({"walletAccounts":[{"accountTypeCode":"SDA","balance":50},{"accountTypeCode":"LYA","accountNumber":"1000","balance":2000}]})"));
}

class PayByLoyaltyParamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto run = SDKInitializeModel::shared();
        auto merchant = std::make_shared<LaunchMerchantModel>("M1", "R1", "K");
        merchant->setBranchCode("BR");
        merchant->setServiceType("PICKUP");
        // Profile id and CIF are set separately from the constructor values and end up in the body
        // as customerProfileId and customerCif.
        auto customer = std::make_shared<LaunchCustomerModel>("Hana", "h@x.com", "+2010");
        customer->setCustomerProfileId("P1");
        customer->setCustomerCif("C9");
        run->merchant = merchant;
        run->customer = customer;
        // The second item has no description, so the body's description is just "Cake" and the
        // item itself is sent without that key.
        run->chargeItems = ChargeItems{std::make_shared<ChargeItemsParamsModel>("i1", "Cake", 40.5, 2),
                                       std::make_shared<ChargeItemsParamsModel>("i2", std::nullopt, 10.0, 1)};
        VorekSDKConfigurationManager::shared()->currency = "EGP";
    }
};
} // namespace

TEST_F(PayByLoyaltyParamsTest, FullBodyWithRedeemedPointsAndExactSignature) {
    auto loyalty = LoyaltyInfo::shared();
    // Points are sent as a whole number, rounded up: 120.2 becomes 121.0. The monetary value 6.01
    // goes out as it is.
    loyalty->setLoyaltyPoints(120.2);
    loyalty->setLoyaltyPointsMonetary(6.01);
    loyalty->setCustomerInfo(profileWithPoints());

    // The comparison covers the whole object, so an extra key fails the test just as a missing one
    // does. Key order does not matter, because both sides are parsed into nlohmann::json.
    auto expected = nlohmann::json::parse(R"({
        "merchantCode":"M1","merchantRefNum":"R1","customerProfileId":"P1","customerMobile":"+2010",
        "customerEmail":"h@x.com","customerName":"Hana","paymentMethod":"Loyalty","amount":100.0,
        "currencyCode":"EGP","description":"Cake",
        "chargeItems":[{"itemId":"i1","description":"Cake","price":40.5,"quantity":2},{"itemId":"i2","price":10.0,"quantity":1}],
        "signature":"5E767647A1829BB7325E9333868EC52FF8F1D7C90C845FA132CE67026921076C",
        "customerCif":"C9","branchCode":"BR","loyaltyPoints":121.0,"loyaltyPointsMonetary":6.01,
        "loyaltyAccount":{"accountTypeCode":"LYA","accountNumber":"1000","balance":2000.0},
        "language":"en-gb","serviceTypeCode":"PICKUP"})");
    // The body sends the very figure it signs: 99.999 in piastres.
    EXPECT_EQ(bodyOf(PayByLoyaltyParams(99.999, nullptr)), expected);
}

TEST_F(PayByLoyaltyParamsTest, EmptyRunSignsTheMethodAndAmountAlone) {
    // Launching with no merchant data empties the run and also drops any redemption left by an
    // earlier test, which is why no loyalty field is expected below.
    SDKInitializeModel::shared()->initializeLaunchSDK(nullptr, false);
    VorekSDKConfigurationManager::shared()->currency.reset();
    auto body = bodyOf(PayByLoyaltyParams(150, nullptr));
    // Absent data is handled in two ways: merchant, customer and description texts are sent as "",
    // while profile id, currency, items, CIF, branch and service type lose their keys.
    EXPECT_EQ(body, nlohmann::json::parse(R"({
        "merchantCode":"","merchantRefNum":"","customerMobile":"","customerEmail":"","customerName":"",
        "paymentMethod":"Loyalty","amount":150.0,"description":"",
        "signature":"337608D068A42A0B4388354C96603A63E687C5E01FF4E8C498A7E64D40CD3A1F","language":"en-gb"})"));
    // A missing amount is sent as 0.0 and still signed, which gives a different digest from the
    // 150 case.
    auto noAmount = bodyOf(PayByLoyaltyParams(std::nullopt, nullptr));
    EXPECT_EQ(noAmount["amount"], 0.0);
    EXPECT_EQ(noAmount["signature"], "7405A4CE6CB5F49A55975F6AD4401FB06B1EAB710532289698C153487F938A8D");
}

// A signature supplied with the run is sent as it is; an empty one counts as not supplied and the
// digest is computed.
TEST_F(PayByLoyaltyParamsTest, ReadySignatureReplacesTheDigestOnlyWhenNotEmpty) {
    SDKInitializeModel::shared()->signature = "HOST-SIGNED";
    EXPECT_EQ(bodyOf(PayByLoyaltyParams(99.999, nullptr))["signature"], "HOST-SIGNED");
    SDKInitializeModel::shared()->signature = "";
    // The digest equals the one in the full-body test although this test sets no points, so the
    // redemption figures are not part of the signed text.
    EXPECT_EQ(bodyOf(PayByLoyaltyParams(99.999, nullptr))["signature"],
              "5E767647A1829BB7325E9333868EC52FF8F1D7C90C845FA132CE67026921076C");
}

// Each field has its own condition: points need a value above zero, the monetary value needs to be
// non-zero, and the account needs both positive points and a profile.
TEST_F(PayByLoyaltyParamsTest, RedemptionFieldsFollowTheirOwnConditions) {
    struct Case {
        const char* name;
        std::optional<double> points;
        std::optional<double> monetary;
        bool withProfile;
        bool expectPoints, expectMonetary, expectAccount;
    };
    // The second row shows the independence: with 0 points and a value of 5.0, only the monetary
    // value is sent. The fourth is the mirror image, where 120 points with a value of 0.0 send
    // points and account but no monetary value.
    const Case cases[] = {
        {"nothing redeemed", std::nullopt, std::nullopt, true, false, false, false},
        {"zero points", 0.0, 5.0, true, false, true, false},
        {"negative points", -3.0, std::nullopt, true, false, false, false},
        {"points without value", 120.0, 0.0, true, true, false, true},
        {"points without profile", 10.0, 1.0, false, true, true, false},
    };
    for (const auto& c : cases) {
        auto loyalty = LoyaltyInfo::shared();
        // All three settings are written in each pass, empty ones included, because the state is
        // shared and would otherwise carry over from the previous row.
        loyalty->setLoyaltyPoints(c.points);
        loyalty->setLoyaltyPointsMonetary(c.monetary);
        loyalty->setCustomerInfo(c.withProfile ? std::optional(profileWithPoints()) : std::nullopt);
        auto body = bodyOf(PayByLoyaltyParams(20, nullptr));
        EXPECT_EQ(body.contains("loyaltyPoints"), c.expectPoints) << c.name;
        EXPECT_EQ(body.contains("loyaltyPointsMonetary"), c.expectMonetary) << c.name;
        EXPECT_EQ(body.contains("loyaltyAccount"), c.expectAccount) << c.name;
        EXPECT_FALSE(body.contains("couponValidationRequest")) << c.name;
        EXPECT_FALSE(body.contains("orderPlacementChannel")) << c.name;
    }
}

TEST_F(PayByLoyaltyParamsTest, AddressIsSentOnlyWhenGiven) {
    // A shared pointer is passed, and null stands for no address; the key is then left out rather
    // than sent as null.
    auto address = std::make_shared<AddressList>();
    address->receiverName = "Hana";
    auto body = bodyOf(PayByLoyaltyParams(20, address));
    ASSERT_TRUE(body.contains("selectedShippingAddress"));
    EXPECT_EQ(body["selectedShippingAddress"]["receiverName"], "Hana");
    EXPECT_FALSE(bodyOf(PayByLoyaltyParams(20, nullptr)).contains("selectedShippingAddress"));
    EXPECT_FALSE(body.contains("selectedDeliveryType")) << "a pick-up order names no delivery option";
}

TEST(LoyaltyInfoState, BelongsToOneRunAndAPaymentSpendsTheRedemption) {
    auto loyalty = LoyaltyInfo::shared();
    loyalty->setCustomerInfo(profileWithPoints());
    loyalty->setLoyaltyPoints(100);
    loyalty->setLoyaltyPointsMonetary(5);

    // Only what was redeemed is cleared. The profile stays, so a later redemption in the same run
    // can still find the loyalty account.
    loyalty->clearRedemption();
    EXPECT_FALSE(loyalty->loyaltyPoints());
    EXPECT_FALSE(loyalty->loyaltyPointsMonetary());
    EXPECT_FALSE(loyalty->voucher());
    EXPECT_TRUE(loyalty->customerInfo()) << "clearing the redemption keeps the profile";

    loyalty->setLoyaltyPoints(100);
    // A new launch goes further than clearRedemption and removes the profile too, so one
    // customer's balance cannot show up in another's run.
    SDKInitializeModel::shared()->initializeLaunchSDK(nullptr, false);
    EXPECT_FALSE(loyalty->customerInfo()) << "a new launch starts without the last run's profile";
    EXPECT_FALSE(loyalty->loyaltyPoints());
    EXPECT_FALSE(loyalty->discountAmount());
}
