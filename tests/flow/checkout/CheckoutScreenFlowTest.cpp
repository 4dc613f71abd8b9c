// The checkout screen from a launch, against the simulator: it opens for each kind of run, takes a
// payment by each method the merchant offers and reports it to the host exactly as often as the
// road of that method says.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "sdk/core/SDKInitializeModel.hpp"

using namespace vorek;

class CheckoutScreenFlowTest : public testsupport::CheckoutFlowFixture {};

TEST_F(CheckoutScreenFlowTest, OpensForEachKindOfRun) {
    struct Case {
        const char* name;
        bool registered;
        bool avl;
        bool avlMode;
        bool anonymousMode;
        const char* shown;
        const char* hidden;
    };
    const Case cases[] = {
        {"registered", true, false, false, true, "Mirtal cash", "item_AVL"},
        {"anonymous", false, false, false, true, "Pay in store", "Mirtal cash"},
        {"AVL", true, true, true, false, "Credit / Debit Card", "Mobile Wallet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        openCheckout(c.registered, c.avl);
        auto screen = checkout();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->viewModel()->avlMode, c.avlMode);
        EXPECT_EQ(screen->viewModel()->anonymousMode, c.anonymousMode);
        EXPECT_TRUE(waitForText(c.shown));
        EXPECT_EQ(rendering().find(c.hidden), std::string::npos);
        EXPECT_EQ(callbacks.completions.size(), 1u);
        EXPECT_EQ(hostMerchants(), 1u);
        EXPECT_TRUE(callbacks.errors.empty());
        act({"tap checkout-back"});
        settle();
        EXPECT_FALSE(checkout());
        EXPECT_TRUE(hostCharges().empty());
    }
}

TEST_F(CheckoutScreenFlowTest, SavedCardWithCvvPaysOnceAndClosesTheLibrary) {
    openCheckout(true);
    chooseSavedCard("1111");
    act({"tap checkout-confirm", "wait Enter the CVV", "type Enter = 12", "tap OK"});
    settle();
    EXPECT_EQ(charges(), 0u);  // two digits are not a CVV: nothing is sent
    act({"tap checkout-confirm", "type Enter = 123", "tap OK"});
    ASSERT_TRUE(waitForHostCharges(1));
    EXPECT_EQ(hostCharges()[0]->statusCode, 200);
    EXPECT_EQ(charges(), 1u);
    EXPECT_FALSE(host->presentedViewController());
    EXPECT_TRUE(callbacks.errors.empty());
}

TEST_F(CheckoutScreenFlowTest, EachMethodReachesTheHostAsItsRoadSays) {
    struct Case {
        const char* name;
        std::vector<std::string> choose;
        std::size_t hostCharges;  // receipt skipped: the skip's report, plus one on arrival for some
        bool closes;
    };
    const std::vector<Case> cases = {
        {"cash account", {"tap payment-method-CashAccount"}, 1, true},
        {"reference number", {"tap payment-method-PayAtVorek"}, 2, true},
        {"cash on delivery", {"tap payment-method-CashOnDelivery"}, 1, true},
        {"loyalty points", {"tap payment-method-Loyalty"}, 1, true},
        {"wallet QR", {"tap payment-method-MWALLET", "tap wallet-option-qr"}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        openCheckout(true);
        ASSERT_TRUE(waitForText("Mirtal cash"));  // the loyalty profile is in
        // The simulator's cash balances last for the whole test binary, and other tests pay from
        // the same account: this case is answered as the gateway answers, without spending it.
        if (c.choose[0] == "tap payment-method-CashAccount")
            sim().script(chargePath, {.body = R"({"type":"ChargeResponse","statusCode":200,"paymentMethod":"CashAccount",)"
                                              R"("merchantRefNumber":"ORDER-1001","referenceNumber":"7100001"})"});
        for (const auto& line : c.choose) act({line});
        act({"tap checkout-confirm"});
        EXPECT_TRUE(waitForHostCharges(c.hostCharges));
        EXPECT_EQ(charges(), 1u);
        auto results = hostCharges();
        ASSERT_EQ(results.size(), c.hostCharges);
        for (const auto& r : results) EXPECT_EQ(r, results[0]);
        EXPECT_TRUE(callbacks.errors.empty());
        if (c.closes) EXPECT_FALSE(host->presentedViewController());
        // The QR screen is over the checkout; its Done closes the library with nothing more.
        else act({"tap qr-done"});
        settle();
        EXPECT_FALSE(host->presentedViewController());
        EXPECT_EQ(hostCharges().size(), c.hostCharges);
        sim().clearScripts();
    }
}

TEST_F(CheckoutScreenFlowTest, ReceiptReportsOnItsExitOnly) {
    auto model = launchModel(true);
    model->setSkipReceipt(false);
    launch(model);
    ASSERT_TRUE(waitForText("Credit / Debit Card"));
    act({"tap payment-method-CashOnDelivery", "tap checkout-confirm", "wait Done"});
    EXPECT_TRUE(hostCharges().empty());
    act({"tap Done"});
    settle();
    EXPECT_EQ(hostCharges().size(), 1u);
    EXPECT_FALSE(host->presentedViewController());
}

TEST_F(CheckoutScreenFlowTest, ThreeDSecureResultCountsOnlyForThisOrder) {
    struct Case {
        const char* name;
        std::optional<std::string> forgedOrder;  // none: the gateway's own return
        std::size_t hostCharges;
    };
    const Case cases[] = {{"genuine", std::nullopt, 1}, {"another order", std::string("ORDER-9999"), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        if (c.forgedOrder) {
            gatewaysim::Reply forged{302, "text/html", "<html></html>"};
            forged.headers.emplace_back("Location", "http://merchant.vorek.example/returnpage?statusCode=200"
                                                    "&merchantRefNumber=" + *c.forgedOrder + "&referenceNumber=1");
            sim().script("/acs/authenticate", forged);
        }
        auto parameters = launchParameters(launchModel(true));
        parameters.enable3Ds = true;
        FrameworkHelper::shared()->launchAnonymousSDK(parameters);
        settle();
        ASSERT_TRUE(waitForText("Credit / Debit Card"));
        chooseSavedCard("1111");
        act({"tap checkout-confirm", "type Enter = 123", "tap OK"});
        if (c.hostCharges) EXPECT_TRUE(waitForHostCharges(c.hostCharges));
        else EXPECT_TRUE(waitForText("The payment could not be confirmed"));
        EXPECT_EQ(hostCharges().size(), c.hostCharges);
        if (c.forgedOrder) {
            EXPECT_TRUE(checkout());
            act({"tap checkout-back"});
            settle();
        }
        EXPECT_FALSE(host->presentedViewController());
        sim().clearScripts();
    }
}
