// The checkout screen from a launch, against the simulator: it opens for each kind of run, takes a
// payment by each method the merchant offers and reports it to the host exactly as often as the
// road of that method says.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/foundation/Locale.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"

using namespace vorek;

// Each test launches the library over a host controller, drives it with text commands passed to
// act, and then compares two records: the charge requests the simulator received (charges,
// chargeBodies) and what the host was told (callbacks, hostCharges). The tests with a table run
// several launches on one fixture, so each pass empties callbacks first and ends with the library
// closed. Passes that count requests or script replies clear those as well, since a leftover would
// be counted in, or could answer, the next case.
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
    // A registered launch still runs with anonymousMode true; only the AVL launch turns it off.
    // The last two columns are a text that must appear and one that must not.
    const Case cases[] = {
        {"registered", true, false, false, true, "Mirtal cash", "item_AVL"},
        {"anonymous", false, false, false, true, "Pay in store", "Mirtal cash"},
        {"AVL", true, true, true, false, "Credit / Debit Card", "Mobile Wallet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The callbacks add up across launches: without this the second case would see two
        // completions instead of one.
        callbacks = {};
        openCheckout(c.registered, c.avl);
        auto screen = checkout();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->viewModel()->avlMode, c.avlMode);
        EXPECT_EQ(screen->viewModel()->anonymousMode, c.anonymousMode);
        EXPECT_TRUE(waitForText(c.shown));
        // Checked after the expected text has arrived, so that the absence is not just that of a
        // screen still loading.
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

// One launch takes two attempts, a CVV of two digits and then one of three, so the final count of
// one charge covers both.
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
    // The reference number expects 2: one report as the answer arrives and one as the receipt is
    // skipped. The wallet QR expects 1 and stays open, because its code is still on screen after
    // the report.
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
        // The count of charges below is per method, so requests recorded for the previous one have
        // to go.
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
        // An exact count, and fatal, because results[0] is read next.
        ASSERT_EQ(results.size(), c.hostCharges);
        // A second report must equal the first; a single one is only compared with itself.
        for (const auto& r : results) EXPECT_EQ(r, results[0]);
        EXPECT_TRUE(callbacks.errors.empty());
        if (c.closes) EXPECT_FALSE(host->presentedViewController());
        // The QR screen is over the checkout; its Done closes the library with nothing more.
        else act({"tap qr-done"});
        settle();
        EXPECT_FALSE(host->presentedViewController());
        // Counted again once everything is closed, so that a late extra report on the way out
        // fails the case.
        EXPECT_EQ(hostCharges().size(), c.hostCharges);
        // The scripted cash account answer must not be left to serve the next method's charge.
        sim().clearScripts();
    }
}

TEST_F(CheckoutScreenFlowTest, ReceiptReportsOnItsExitOnly) {
    auto model = launchModel(true);
    model->setSkipReceipt(false);
    launch(model);
    ASSERT_TRUE(waitForText("Credit / Debit Card"));
    act({"tap payment-method-CashOnDelivery", "tap checkout-confirm", "wait Done"});
    // The Done button is already up, so an empty list here shows that the report waits for the
    // exit and not for the answer.
    EXPECT_TRUE(hostCharges().empty());
    act({"tap Done"});
    settle();
    EXPECT_EQ(hostCharges().size(), 1u);
    EXPECT_FALSE(host->presentedViewController());
}

TEST_F(CheckoutScreenFlowTest, ThreeDSecureResultCountsOnlyForThisCharge) {
    struct Case {
        const char* name;
        bool launchHasOrder;                // the launch names "ORDER-1001" as its order
        std::optional<std::string> forged;  // the return page's query; none: the gateway's own return
        std::size_t hostCharges;
    };
    // The fourth case names the right order, ORDER-1001, but reference number 1 is another
    // charge's, so 0 reports are expected. The fifth names an order although the launch gave none,
    // which must not count either.
    const Case cases[] = {
        {"genuine", true, std::nullopt, 1},
        {"genuine, launch without an order reference", false, std::nullopt, 1},
        {"another order", true, "merchantRefNumber=ORDER-9999", 0},
        {"another charge of this order", true, "merchantRefNumber=ORDER-1001&referenceNumber=1", 0},
        {"an order where the launch named none", false, "merchantRefNumber=ORDER-1001", 0},
        {"another charge, launch without an order reference", false, "referenceNumber=1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        if (c.forged) {
            gatewaysim::Reply forged{302, "text/html", "<html></html>"};
            // Every forged return says statusCode=200, so only its references can be the reason it
            // is turned down.
            forged.headers.emplace_back("Location", "http://merchant.vorek.example/returnpage?statusCode=200&" + *c.forged);
            sim().script("/acs/authenticate", forged);
        }
        auto model = launchModel(true);
        if (!c.launchHasOrder) model->merchant()->setMerchantRefNum(std::nullopt);
        auto parameters = launchParameters(model);
        parameters.enable3Ds = true;
        FrameworkHelper::shared()->launchAnonymousSDK(parameters);
        settle();
        ASSERT_TRUE(waitForText("Credit / Debit Card"));
        chooseSavedCard("1111");
        act({"tap checkout-confirm", "type Enter = 123", "tap OK"});
        if (c.hostCharges) {
            ASSERT_TRUE(waitForHostCharges(c.hostCharges));
            EXPECT_EQ(hostCharges()[0]->statusCode, 200);
            // With no order in the launch, the report may hold no reference or an empty one;
            // value_or treats both alike.
            EXPECT_EQ(hostCharges()[0]->merchantRefNumber.value_or(""), c.launchHasOrder ? "ORDER-1001" : "");
            EXPECT_TRUE(callbacks.errors.empty());
        } else {
            EXPECT_TRUE(waitForText("The payment could not be confirmed"));
        }
        EXPECT_EQ(hostCharges().size(), c.hostCharges);
        // A refused return leaves the checkout open and needs the back tap; a genuine one has
        // already closed the library.
        if (c.forged) {
            EXPECT_TRUE(checkout());
            act({"tap checkout-back"});
            settle();
        }
        EXPECT_FALSE(host->presentedViewController());
        sim().clearScripts();
    }
}

TEST_F(CheckoutScreenFlowTest, AVLTransfersAnyRealAmountFromZeroUp) {
    struct Case {
        const char* typed;
        const char* language;
        const char* toast;  // none: the transfer is sent
        // Defaulted so that the refused rows can leave it out; it is read only where toast is
        // null.
        double amount = 0;
    };
    // A transfer of 0 is charged its fees like any order.
    const Case cases[] = {
        {"-50", "en-GB", "The amount is not valid"}, {"inf", "en-GB", "The amount is not valid"},
        {"nan", "ar-EG", "المبلغ غير صالح"},        {"0", "en-GB", nullptr, 0.0},
        {"300", "en-GB", nullptr, 300.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        callbacks = {};
        sim().clearRecordedRequests();
        // Set before the launch because the toast is compared in this language, Arabic in the
        // "nan" case.
        platform::Locale::setPreferredLanguages({c.language});
        auto model = launchModel(false);
        model->setBeneficiaryName(std::string("Omar Adel"));
        model->setBeneficiaryWalletNumber(std::string("01098765432"));
        FrameworkHelper::shared()->launchAVL(launchParameters(model));
        settle();
        ASSERT_TRUE(driver.waitUntil([] { return platform::inspect::field("avl-amount") != nullptr; }));
        // Everything but the amount is valid, so a refusal can only come from the amount. C number
        // parsing accepts "inf" and "nan", and a NaN is not below 0 in a comparison, so these two
        // test more than a sign check.
        act({"type avl-amount = " + std::string(c.typed), "type avl-sender-name = Mona Adel",
             "type card-number = 4111 1111 1111 1111", "type card-expiry = 12/29", "type card-cvv = 123",
             "tap checkout-confirm"});
        if (c.toast) {
            EXPECT_TRUE(toastShown(c.toast)) << rendering();
            // Gives a charge sent in spite of the toast time to show up before the counts are
            // read.
            settle(3);
            EXPECT_EQ(charges(), 0u);
            EXPECT_TRUE(hostCharges().empty());
            EXPECT_TRUE(checkout());
            act({"tap checkout-back"});
            settle();
        } else {
            ASSERT_TRUE(waitForHostCharges(1));
            ASSERT_EQ(charges(), 1u);
            // The typed figure goes out as it stands: "300" as 300.0, and "0" as 0.0 rather than
            // being refused as empty.
            EXPECT_EQ(chargeBodies()[0]["amount"], c.amount);
        }
        EXPECT_FALSE(host->presentedViewController());
    }
    // The preferred languages are set by a static call and belong to no fixture, so the test
    // leaves English behind.
    platform::Locale::setPreferredLanguages({"en-GB"});
}
