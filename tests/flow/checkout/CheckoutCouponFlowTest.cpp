// A coupon on the checkout that the mode launcher opens (the one road whose checkout offers
// vouchers), against the simulator: a refused code changes nothing, an accepted one shows its
// discount in the break-up, reaches the host, and rides the payment.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/uikit/Utf16.hpp"
#include "sdk/charge_requests/PromoCodeResponseModel.hpp"

using namespace vorek;

class CheckoutCouponFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    std::size_t hostCouponAnswers() const {
        return std::count_if(callbacks.successes.begin(), callbacks.successes.end(),
                             [](const std::any& v) { return std::any_cast<PromoCodeResponseModel>(&v) != nullptr; });
    }
};

TEST_F(CheckoutCouponFlowTest, AcceptedCouponLowersTheTotalAndRidesThePayment) {
    FrameworkHelper::shared()->showController(SDKMode::choosePaymentMethod, launchParameters(launchModel(true)));
    settle();
    ASSERT_TRUE(waitForText("Credit / Debit Card"));
    ASSERT_TRUE(waitForText("Add Voucher"));
    chooseSavedCard("1111");
    ASSERT_TRUE(waitForText("235.10 EGP"));  // 230 and the card's fees

    act({"type Voucher code = NOSUCHCODE", "tap Validate"});
    ASSERT_TRUE(waitForHostErrors(1));
    EXPECT_TRUE(toastShown("Invalid coupon code"));
    EXPECT_TRUE(waitForText("235.10 EGP"));
    EXPECT_EQ(hostCouponAnswers(), 0u);

    auto field = platform::inspect::field("voucher-code");
    ASSERT_TRUE(field);
    platform::inspect::replaceText("voucher-code", {0, platform::utf16Length(field->text())}, "SAVE10");
    act({"tap Validate", "wait Voucher applied with 23.0 OFF"});
    EXPECT_EQ(hostCouponAnswers(), 1u);
    auto shown = rendering();
    EXPECT_NE(shown.find(R"("Redeemed" | "23.00 EGP")"), std::string::npos) << shown;
    EXPECT_NE(shown.find(R"("Total" | "212.10 EGP")"), std::string::npos) << shown;

    act({"tap checkout-confirm", "type Enter = 123", "tap OK"});
    ASSERT_TRUE(waitForHostCharges(1));
    auto bodies = chargeBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["couponValidationRequest"]["coupon"], "SAVE10");
    EXPECT_EQ(bodies[0]["amount"], 230.0);  // the sub-total: the gateway takes the coupon off itself
    EXPECT_EQ(callbacks.errors.size(), 1u);
    EXPECT_FALSE(host->presentedViewController());
}

TEST_F(CheckoutCouponFlowTest, ACouponAnsweredAfterAMethodWithoutVouchersWasChosenAppliesNothingAndReachesTheHost) {
    FrameworkHelper::shared()->showController(SDKMode::choosePaymentMethod, launchParameters(launchModel(true)));
    settle();
    ASSERT_TRUE(waitForText("Mirtal cash"));
    act({"tap payment-method-CashAccount", "type voucher-code = SAVE10"});
    // The customer chooses cash on delivery before the gateway's answer lands.
    ASSERT_TRUE(platform::inspect::tap("validate-voucher"));
    ASSERT_TRUE(platform::inspect::tap("payment-method-CashOnDelivery"));
    settleWithReplies();
    settle();

    EXPECT_EQ(hostCouponAnswers(), 1u);
    EXPECT_FALSE(checkout()->viewModel()->isVoucherApplied.value());
    EXPECT_EQ(checkout()->viewModel()->discount.value(), 0);
    EXPECT_EQ(rendering().find("Voucher applied with"), std::string::npos);

    act({"tap checkout-confirm"});
    ASSERT_TRUE(waitForHostCharges(1));
    auto bodies = chargeBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_FALSE(bodies[0].contains("couponValidationRequest"));
    EXPECT_TRUE(callbacks.errors.empty());
}

// The customer closes the library herself right after a refused code: its toast is her last
// message and keeps its time over the host's screen; when the host opens another launch before it
// runs out, the toast goes as that launch's screen shows.
TEST_F(CheckoutCouponFlowTest, ARefusedCodesToastKeepsItsTimeAfterBackAndGoesWhenAnotherLaunchShows) {
    for (const bool relaunch : {false, true}) {
        SCOPED_TRACE(relaunch ? "the host launches again" : "the host's own screen");
        FrameworkHelper::shared()->showController(SDKMode::choosePaymentMethod, launchParameters(launchModel(true)));
        settle();
        ASSERT_TRUE(waitForText("Credit / Debit Card")) << rendering();
        ASSERT_TRUE(waitForText("Add Voucher")) << rendering();
        act({"type Voucher code = NOSUCHCODE", "tap Validate"});
        ASSERT_TRUE(waitForHostErrors(callbacks.errors.size() + 1));
        ASSERT_TRUE(toastShown("Invalid coupon code"));

        act({"tap Back"});
        settle(0.5);
        ASSERT_FALSE(host->presentedViewController()) << rendering();
        if (!relaunch) {
            EXPECT_TRUE(toastShown("Invalid coupon code")) << "the customer's last message keeps its time";
            settle(3.0);
            EXPECT_FALSE(toastShown("Invalid coupon code"));
            continue;
        }
        FrameworkHelper::shared()->showController(SDKMode::choosePaymentMethod, launchParameters(launchModel(true)));
        settle(0.5);
        ASSERT_TRUE(checkout()) << rendering();
        EXPECT_FALSE(toastShown("Invalid coupon code")) << "a closed launch's toast over the next launch's screen";
        host->dismiss(false);
        settleWithReplies();
    }
}
