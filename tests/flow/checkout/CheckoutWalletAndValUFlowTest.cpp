// The wallet notification and the ValU road of the checkout, from a launch against the simulator:
// a notification answer reaches the host alone and leaves the checkout open; a ValU payment is
// verified, its plan chosen and its one-time code asked in secure entry, and the answer reaches
// the host on arrival and again as the receipt is skipped.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "sdk/core/Localized.hpp"

using namespace vorek;

class CheckoutWalletAndValUFlowTest : public testsupport::CheckoutFlowFixture {};

TEST_F(CheckoutWalletAndValUFlowTest, WalletNotificationNeedsANumberAndReachesOnlyTheHost) {
    openCheckout(true);
    act({"tap payment-method-MWALLET", "tap wallet-option-notification", "tap checkout-confirm"});
    EXPECT_TRUE(toastShown(Localized::getString("please_enter_mobile_number")));
    EXPECT_EQ(charges(), 0u);

    act({"type text-input = 01012345678", "tap checkout-confirm"});
    ASSERT_TRUE(waitForHostCharges(1));
    auto bodies = chargeBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["paymentMethod"], "MWALLET");
    EXPECT_EQ(bodies[0]["debitMobileWalletNo"], "01012345678");
    EXPECT_EQ(hostCharges()[0]->statusDescription, "Payment request sent to wallet 01012345678");
    // No receipt and no QR screen: the customer finishes in the wallet app.
    settle(3);
    EXPECT_EQ(topController(), checkout());
    EXPECT_EQ(hostCharges().size(), 1u);
    EXPECT_TRUE(callbacks.errors.empty());
}

TEST_F(CheckoutWalletAndValUFlowTest, ValUVerifiesChoosesAPlanAndAsksForTheCodeInSecureEntry) {
    struct Case {
        const char* name;
        const char* otp;
        std::size_t hostCharges;  // on arrival, and again as the receipt is skipped
        const char* toast;        // none: the library closes
    };
    const Case cases[] = {{"right code", "482913", 2, nullptr}, {"wrong code", "111111", 0, "Invalid OTP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        openCheckout(true);
        act({"tap payment-method-VALU", "tap checkout-confirm"});
        EXPECT_TRUE(toastShown(Localized::getString("enter_valuCustomerCode")));

        act({"type text-input = VALU-5508", "tap text-input-right-button", "wait 12 Months"});
        EXPECT_TRUE(waitForText("22.61 EGP"));  // the instalment ValU quoted for 12 months
        ASSERT_TRUE(tapPlanTile("12 Months"));
        act({"tap checkout-confirm", "wait " + Localized::getString("enter_valu_otp"),
             std::string("type Enter = ") + c.otp});
        EXPECT_EQ(rendering().find(c.otp), std::string::npos) << "the code is typed in secure entry";
        act({"tap OK"});

        if (c.toast) {
            ASSERT_TRUE(waitForHostErrors(1));
            EXPECT_TRUE(toastShown(c.toast));
            EXPECT_TRUE(checkout());
            EXPECT_TRUE(hostCharges().empty());
            act({"tap checkout-back"});
            settle();
        } else {
            ASSERT_TRUE(waitForHostCharges(c.hostCharges));
            auto results = hostCharges();
            EXPECT_EQ(results[0], results[1]);
            EXPECT_EQ(results[0]->paymentMethod, "VALU");
            EXPECT_TRUE(callbacks.errors.empty());
        }
        auto bodies = chargeBodies();
        ASSERT_EQ(bodies.size(), 2u);  // the verification, then the charge
        EXPECT_EQ(bodies[1]["valUBillData"]["tenure"], 12);
        EXPECT_EQ(bodies[1]["valUBillData"]["otpValue"], c.otp);
        EXPECT_FALSE(host->presentedViewController());
    }
}

TEST_F(CheckoutWalletAndValUFlowTest, AnInterestFreeTenureShowsNoInterest) {
    // ValU quotes 230.00 over three months as 76.66 a month: a hair under the amount, and no interest.
    openCheckout(true);
    act({"tap payment-method-VALU", "type text-input = VALU-1270", "tap text-input-right-button", "wait 3 Months"});
    const std::string shown = rendering();
    EXPECT_NE(shown.find("76.66 EGP"), std::string::npos) << shown;
    EXPECT_NE(shown.find("0.0% Interest"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("-0.0%"), std::string::npos) << shown;
}
