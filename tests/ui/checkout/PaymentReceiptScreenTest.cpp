// The receipt screen: the receipt table of a charge response, and its two exits, which both report
// the response to the host once and close every screen of the library.
#include "tests/ui/checkout/HandoffScreensFixture.hpp"

#include "sdk/checkout/PaymentReceiptViewController.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

using namespace vorek;

namespace {

std::shared_ptr<PaymentChargeResponse> cardPayment() {
    return std::make_shared<PaymentChargeResponse>(PaymentChargeResponse::Fields{
        .merchantRefNumber = "ORDER-1001",
        .referenceNumber = "7000042",
        .paymentMethod = "PayUsingCC",
        .statusCode = 200,
        .vorekFees = 2.25,
        .paymentAmount = 232.25,
        .orderAmount = 230.0,
    });
}

} // namespace

class PaymentReceiptScreenTest : public testsupport::HandoffScreensFixture {};

TEST_F(PaymentReceiptScreenTest, ShowsTheReceiptOfTheResponse) {
    // The loader is put up before the receipt is presented, so the rendering below also proves
    // that presenting takes it down.
    appLoader()->showLoader();
    auto receipt = present<PaymentReceiptViewController>(ViewControllerIdentifier::paymentReceipt, cardPayment());
    ASSERT_TRUE(receipt);
    // The progress indicator left by the checkout is gone; the order number has its header band.
    expectRendering(R"(screen HostScreen "Host"
screen StandInCheckout "Checkout"
screen PaymentReceiptViewController
  button "Back"
  label "Receipt"
  table
    section 0
      row 0: "Thank you for choosing Vorek"
    section 1
      row 0: "Order amount" | "230.00 EGP"
      row 1: "Service fees" | "2.25 EGP"
      row 2: "Total" | "232.25 EGP"
    section 2 header
      row 0: "Vorek order number" | "7000042"
    section 3
      row 0: "Your card was charged 100% of the total."
  button "Done"
)");
    // Showing the receipt must not report success by itself; that waits for an exit.
    EXPECT_TRUE(callbacks.successes.empty());
}

TEST_F(PaymentReceiptScreenTest, DoneAndBackReportTheResponseOnceAndCloseEverything) {
    for (std::string exit : {"receipt-done", "receipt-back"}) {
        SCOPED_TRACE(exit);
        // The first exit closes the checkout too, so the second pass has to launch a new one to
        // present the receipt from.
        if (topController() != checkout) {
            launch(launchModel());
            checkout = topController();
        }
        // Drops what the previous pass recorded; otherwise the second exit would find two
        // successes instead of one.
        callbacks = {};
        // Both loyalty values are set beforehand so that finding them empty after the exit shows
        // that leaving the receipt cleared them.
        LoyaltyInfo::shared()->setLoyaltyPoints(120.0);
        LoyaltyInfo::shared()->setLoyaltyPointsMonetary(12.0);
        auto response = cardPayment();
        ASSERT_TRUE(present<PaymentReceiptViewController>(ViewControllerIdentifier::paymentReceipt, response));
        act({"tap " + exit});
        settle();
        // Stops the test here if nothing arrived, since the next line reads the first element.
        ASSERT_EQ(hostResponses().size(), 1u);
        EXPECT_EQ(hostResponses()[0], response);
        EXPECT_EQ(callbacks.successes.size(), 1u);
        EXPECT_FALSE(LoyaltyInfo::shared()->loyaltyPoints());
        EXPECT_FALSE(LoyaltyInfo::shared()->loyaltyPointsMonetary());
        EXPECT_EQ(topController(), host);
    }
}

TEST_F(PaymentReceiptScreenTest, WithoutAResponseDoneSendsNothingButStillCloses) {
    // The controller must still be created without a response, and Done must still lead back to
    // the host, with no success reported.
    ASSERT_TRUE(present<PaymentReceiptViewController>(ViewControllerIdentifier::paymentReceipt, nullptr));
    act({"tap receipt-done"});
    settle();
    EXPECT_TRUE(callbacks.successes.empty());
    EXPECT_EQ(topController(), host);
}
