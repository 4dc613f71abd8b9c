// Card payments through the checkout, from a launch against the simulator: a saved card split
// into bank installments, a card typed into the checkout's card entry with and without 3-D
// Secure, and 3-D Secure returns that only look like the library's return address.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/uikit/Utf16.hpp"
#include "sdk/core/VorekLaunchModel.hpp"

using namespace vorek;

namespace {

const std::string kAccepted = "4111111111111111";
const std::string kDeclined = "4000000000009953";          // seeded: the issuer declines it
const std::string kFailsAuthentication = "4000000000003253";  // seeded: its 3-D Secure step fails

} // namespace

class CheckoutCardPaymentFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    /// Opens the checkout for a customer without an account, so that the card is typed in.
    void openForCardEntry(bool threeDs, bool skipReceipt = true) {
        auto model = launchModel(false);
        model->setSkipReceipt(skipReceipt);
        auto parameters = launchParameters(model);
        parameters.enable3Ds = threeDs;
        FrameworkHelper::shared()->launchAnonymousSDK(parameters);
        settle();
        ASSERT_TRUE(waitForText("Card number"));
    }
    void payWithCard(const std::string& number) {
        act({"type Card number = " + number, "type MM/YY = 1230", "type CVV = 123", "tap checkout-confirm"});
    }
    /// Selects the whole card number and deletes it, as a customer correcting it would.
    void clearCardNumber() {
        auto field = platform::inspect::field("card-number");
        ASSERT_TRUE(field);
        ASSERT_TRUE(platform::inspect::replaceText("card-number", {0, platform::utf16Length(field->text())}, ""));
    }
    std::size_t accessPageVisits() {
        auto all = sim().recordedRequests();
        return std::count_if(all.begin(), all.end(), [](auto& r) { return r.path == "/acs/authenticate"; });
    }
    /// Waits until the checkout's 3-D Secure step has ended: its page is gone or the customer was told.
    bool waitForThreeDSecureEnd(const std::string& toast) {
        return driver.waitUntil([&] { return toastShown(toast) || !host->presentedViewController(); });
    }
};

TEST_F(CheckoutCardPaymentFlowTest, SavedCardChargeCarriesTheChosenBankInstallmentPlan) {
    // This merchant also offers bank installments.
    auto profile = sim().seed().document().at("merchantProfiles").at("1tSa6uxz2nRbgY+b+cZGyA==");
    profile["paymentMethods"].push_back({{"code", "Installment"}, {"enable", true}, {"id", 8}, {"name", "Installments"}});
    profile["statusCode"] = 200;
    sim().script("/dodeduvo-api/api/merchant/info", {.body = profile.dump()});

    openCheckout(true);
    chooseSavedCard("1111");
    ASSERT_TRUE(waitForText("12 Months"));
    EXPECT_TRUE(waitForText("21.95 EGP"));  // 230 at 14.5% a year over 12 months
    ASSERT_TRUE(tapPlanTile("12 Months"));
    act({"tap checkout-confirm", "type Enter = 123", "tap OK"});
    ASSERT_TRUE(waitForHostCharges(1));
    auto bodies = chargeBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["cardToken"], "ctok-mona-visa");
    EXPECT_EQ(bodies[0]["installmentPlanId"], 8);
    EXPECT_EQ(hostCharges()[0]->statusCode, 200);
    EXPECT_TRUE(callbacks.errors.empty());
    EXPECT_FALSE(host->presentedViewController());
}

// The CVV prompt keeps an answer of more than two characters, counted as characters: two
// Arabic-Indic digits are four bytes, and still too short.
TEST_F(CheckoutCardPaymentFlowTest, CvvPromptCountsCharactersNotBytes) {
    openCheckout(true);
    chooseSavedCard("1111");
    act({"tap checkout-confirm", "type Enter = ١٢", "tap OK"});
    settle();
    EXPECT_EQ(charges(), 0u);
    ASSERT_TRUE(checkout());
    EXPECT_FALSE(checkout()->viewModel()->cvvForSelectedCard);
    act({"tap checkout-confirm", "type Enter = 123", "tap OK"});
    ASSERT_TRUE(waitForHostCharges(1));
    auto bodies = chargeBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["cvv"], "123");
}

TEST_F(CheckoutCardPaymentFlowTest, TypedCardWithoutThreeDSecureIsPaidOrDeclined) {
    struct Case {
        const char* name;
        std::string number;
        std::size_t hostCharges;
        std::size_t hostErrors;
    };
    const Case cases[] = {{"accepted", kAccepted, 1, 0}, {"declined", kDeclined, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        openForCardEntry(false);
        payWithCard(c.number);
        if (c.hostCharges) {
            ASSERT_TRUE(waitForHostCharges(c.hostCharges));
            EXPECT_EQ(hostCharges()[0]->paymentMethod, "PayUsingCC");
            EXPECT_FALSE(host->presentedViewController());
        } else {
            ASSERT_TRUE(waitForHostErrors(c.hostErrors));
            EXPECT_EQ(callbacks.errors[0]->message(), "Card declined by the issuer");
            EXPECT_TRUE(toastShown("Card declined by the issuer"));
            EXPECT_TRUE(checkout());
            act({"tap checkout-back"});
            settle();
        }
        EXPECT_EQ(hostCharges().size(), c.hostCharges);
        EXPECT_EQ(callbacks.errors.size(), c.hostErrors);
        EXPECT_EQ(charges(), 1u);
        EXPECT_EQ(accessPageVisits(), 0u);
    }
}

// A typed card the gateway refuses for its own data (the library checks only lengths): the
// customer reads the gateway's words, the host's error callback gets its code and words, nothing
// is charged and the checkout stays; the corrected card pays.
TEST_F(CheckoutCardPaymentFlowTest, TypedCardTheGatewayRefusesShowsTheGatewaysWords) {
    struct Case {
        const char* name;
        const char* number;
        const char* expiry;  // as typed, MMYY
        int code;
        const char* words;
    };
    const Case cases[] = {{"check digit", "4111111111111112", "1230", 9902, "Invalid card number"},
                          {"expired", kAccepted.c_str(), "0120", 9904, "Card expired"},
                          {"month 13", kAccepted.c_str(), "1330", 9903, "Invalid expiry date"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        openForCardEntry(false);
        act({std::string("type Card number = ") + c.number, std::string("type MM/YY = ") + c.expiry, "type CVV = 123",
             "tap checkout-confirm"});
        ASSERT_TRUE(waitForHostErrors(1)) << rendering();
        ASSERT_TRUE(callbacks.errors[0]);
        EXPECT_EQ(callbacks.errors[0]->errorCode(), c.code);
        EXPECT_EQ(callbacks.errors[0]->message(), c.words);
        EXPECT_TRUE(toastShown(c.words)) << rendering();
        EXPECT_TRUE(checkout());
        EXPECT_TRUE(hostCharges().empty());
        EXPECT_EQ(charges(), 1u);
        act({"tap checkout-back"});
        settle();
    }
    // Corrected, the card pays.
    callbacks = {};
    openForCardEntry(false);
    payWithCard(kAccepted);
    ASSERT_TRUE(waitForHostCharges(1));
    EXPECT_TRUE(callbacks.errors.empty());
}

TEST_F(CheckoutCardPaymentFlowTest, ThreeDSecureSuccessGoesThroughTheReceiptOnce) {
    openForCardEntry(true, false);
    payWithCard(kAccepted);
    ASSERT_TRUE(waitForText("Done"));  // the receipt
    EXPECT_EQ(accessPageVisits(), 1u);
    EXPECT_TRUE(hostCharges().empty()) << "the host hears of it when the customer leaves the receipt";
    act({"tap Done"});
    settle();
    ASSERT_EQ(hostCharges().size(), 1u);
    // The result is the one the access page returned (the charge itself answered "Authentication
    // required"), for this order.
    EXPECT_EQ(hostCharges()[0]->statusDescription, "Operation done successfully");
    EXPECT_EQ(hostCharges()[0]->merchantRefNumber, "ORDER-1001");
    EXPECT_EQ(hostCharges()[0]->statusCode, 200);
    EXPECT_TRUE(callbacks.errors.empty());
    EXPECT_FALSE(host->presentedViewController());
}

TEST_F(CheckoutCardPaymentFlowTest, FailedThreeDSecureReportsNothingAndTheCustomerCanPayAgain) {
    openForCardEntry(true);
    payWithCard(kFailsAuthentication);
    ASSERT_TRUE(waitForThreeDSecureEnd("3-D Secure authentication failed"));
    EXPECT_TRUE(checkout());
    EXPECT_TRUE(hostCharges().empty());
    EXPECT_TRUE(callbacks.errors.empty());

    // The CVV went with the refused charge: the row shows it empty, and it is typed again.
    EXPECT_NE(rendering().find(R"("4000 0000 0000 3253" | "12/30" | "CVV")"), std::string::npos) << rendering();
    clearCardNumber();
    act({"type card-number = " + kAccepted, "type card-cvv = 123", "tap checkout-confirm"});
    ASSERT_TRUE(waitForHostCharges(1));
    EXPECT_EQ(accessPageVisits(), 2u);
    EXPECT_FALSE(host->presentedViewController());
}

TEST_F(CheckoutCardPaymentFlowTest, ReturnFromALookAlikeAddressIsNoPayment) {
    // The access page sends the payer to an address that reads like the return address but is
    // another place; each resolves to this machine.
    const std::string query = "/returnpage?statusCode=200&merchantRefNumber=ORDER-1001&referenceNumber=1";
    const std::string port = std::to_string(sim().port());
    struct Case {
        const char* name;
        std::string location;
    };
    const Case cases[] = {
        {"host with the return host as prefix", "http://merchant.vorek.example.localhost:" + port + query},
        {"return host as user name", "http://merchant.vorek.example@127.0.0.1:" + port + query},
        {"another scheme", "vorek://merchant.vorek.example" + query},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        gatewaysim::Reply forged{302, "text/html", "<html></html>"};
        forged.headers.emplace_back("Location", c.location);
        sim().script("/acs/authenticate", forged);
        openForCardEntry(true);
        payWithCard(kAccepted);
        ASSERT_TRUE(driver.waitUntil([] { return platform::inspect::find("auth-3ds-close") != nullptr; }));
        settleWithReplies();
        EXPECT_TRUE(hostCharges().empty());
        EXPECT_TRUE(checkout());
        act({"tap auth-3ds-close"});
        settle();
        EXPECT_TRUE(hostCharges().empty());
        act({"tap checkout-back"});
        settle();
        EXPECT_FALSE(host->presentedViewController());
        EXPECT_TRUE(hostCharges().empty());
        sim().clearScripts();
    }
}
