// The wallet payment request of the checkout, against the simulator: an accepted request is told
// to the customer and goes to a wallet once per checkout, while another number or another method
// still pays; the number typed stays through the table's rebuilds.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/uikit/TextField.hpp"
#include "sdk/core/Localized.hpp"

using namespace vorek;

class CheckoutWalletRequestFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    void chooseWalletNotification() {
        act({"tap payment-method-MWALLET", "tap wallet-option-notification", "wait " + Localized::getString("mobile_number")});
    }
    std::string walletFieldText() const {
        auto field = platform::inspect::field("text-input");
        return field ? field->text() : std::string("<no field>");
    }
    /// Types `number` into the wallet field and leaves it, as a customer moving on does.
    void typeWallet(const std::string& number) {
        auto field = platform::inspect::field("text-input");
        ASSERT_TRUE(field) << rendering();
        field->setText(std::string());
        act({"type text-input = " + number});
        checkout()->view()->endEditing(true);
        settle();
    }
};

TEST_F(CheckoutWalletRequestFlowTest, AnAcceptedRequestIsToldAndNotSentAgain) {
    openCheckout(true);
    chooseWalletNotification();
    typeWallet("01012345678");
    act({"tap checkout-confirm"});
    ASSERT_TRUE(waitForHostCharges(1));
    EXPECT_TRUE(toastShown(Localized::getString("wallet_request_sent"))) << rendering();
    EXPECT_EQ(topController(), checkout());

    // The same wallet again, as typed or with blanks: refused here, nothing goes out.
    for (const std::string number : {"01012345678", " 0101 234 5678 "}) {
        SCOPED_TRACE(number);
        typeWallet(number);
        act({"tap checkout-confirm"});
        settle();
        EXPECT_TRUE(toastShown(Localized::getString("wallet_request_already_sent"))) << rendering();
        settleWithReplies(3);
        EXPECT_EQ(charges(), 1u);
        EXPECT_EQ(hostCharges().size(), 1u);
    }

    // Another number takes a request of its own.
    typeWallet("01198765432");
    act({"tap checkout-confirm"});
    ASSERT_TRUE(waitForHostCharges(2));
    auto bodies = chargeBodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["debitMobileWalletNo"], "01012345678");
    EXPECT_EQ(bodies[1]["debitMobileWalletNo"], "01198765432");

    // And another method still pays the order.
    chooseSavedCard("1111");
    act({"tap checkout-confirm", "type Enter = 123", "tap OK"});
    ASSERT_TRUE(waitForHostCharges(3));
    bodies = chargeBodies();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[2]["paymentMethod"], "CARD");
    EXPECT_TRUE(callbacks.errors.empty());
}

TEST_F(CheckoutWalletRequestFlowTest, ARefusedRequestMaySendAgain) {
    openCheckout(true);
    chooseWalletNotification();
    typeWallet("01012345678");
    sim().script(chargePath, {.status = 400, .body = R"({"statusCode":400,"statusDescription":"Wallet is not active"})"});
    act({"tap checkout-confirm"});
    ASSERT_TRUE(waitForHostErrors(1));
    sim().clearScripts();
    EXPECT_FALSE(toastShown(Localized::getString("wallet_request_sent")));

    act({"tap checkout-confirm"});
    ASSERT_TRUE(waitForHostCharges(1));
    EXPECT_EQ(charges(), 2u);
    EXPECT_TRUE(toastShown(Localized::getString("wallet_request_sent"))) << rendering();
}

TEST_F(CheckoutWalletRequestFlowTest, TheTypedNumberStaysThroughRebuilds) {
    openCheckout(true);
    chooseWalletNotification();
    typeWallet("01012345678");

    // Another wallet option and back, another method and back: the table is built anew each time.
    act({"tap wallet-option-qr"});
    settle();
    EXPECT_FALSE(platform::inspect::field("text-input"));
    act({"tap wallet-option-notification"});
    settle();
    EXPECT_EQ(walletFieldText(), "01012345678");
    chooseSavedCard("1111");
    chooseWalletNotification();
    EXPECT_EQ(walletFieldText(), "01012345678");

    act({"tap checkout-confirm"});
    ASSERT_TRUE(waitForHostCharges(1));
    auto bodies = chargeBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["debitMobileWalletNo"], "01012345678");
}

// A number that is no mobile wallet's (the library sends what was typed): the gateway refuses the
// request, the customer reads its words, the host's error callback gets its code, and the number
// corrected pays.
TEST_F(CheckoutWalletRequestFlowTest, ANumberThatIsNoWalletsIsRefusedByTheGateway) {
    openCheckout(true);
    chooseWalletNotification();
    std::size_t refusals = 0;
    for (const std::string number : {"0101", "01012abc678"}) {
        SCOPED_TRACE(number);
        typeWallet(number);
        act({"tap checkout-confirm"});
        ASSERT_TRUE(waitForHostErrors(++refusals)) << rendering();
        ASSERT_TRUE(callbacks.errors.back());
        EXPECT_EQ(callbacks.errors.back()->errorCode(), 9907);
        EXPECT_EQ(callbacks.errors.back()->message(), "Invalid wallet number");
        EXPECT_TRUE(toastShown("Invalid wallet number")) << rendering();
        EXPECT_FALSE(toastShown(Localized::getString("wallet_request_sent")));
        EXPECT_TRUE(hostCharges().empty());
        settle(4);
    }
    typeWallet("01012345678");
    act({"tap checkout-confirm"});
    ASSERT_TRUE(waitForHostCharges(1));
    EXPECT_EQ(charges(), 3u);
}
