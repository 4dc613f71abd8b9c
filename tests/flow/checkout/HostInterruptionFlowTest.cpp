// A host that gets in the way of an open run: it closes the checkout while a charge is answered,
// launches again while a screen of the run shows, or passes a scheduled time in milliseconds. The
// charge's outcome still reaches the host once, the open run goes on as it was, and the scheduled
// time is sent as the checkout shows it.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/foundation/TimeZone.hpp"
#include "sdk/card_manager/screens/Authentication3DSView.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/launch/CustomerInputViewController.hpp"

#include <limits>

using namespace vorek;

namespace {

const std::string kAcceptedCard = "4111111111111111";
const std::string kDeclinedCard = "4000000000009953";  // seeded: the issuer declines it

} // namespace

class HostInterruptionFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    using HostCallbacks = testsupport::HostCallbacks;

    void openForCardEntry(bool threeDs, bool skipReceipt = true) {
        auto model = launchModel(false);
        model->setSkipReceipt(skipReceipt);
        auto parameters = launchParameters(model);
        parameters.enable3Ds = threeDs;
        FrameworkHelper::shared()->launchAnonymousSDK(parameters);
        settle();
        ASSERT_TRUE(waitForText("Card number"));
    }
    void typeCard(const std::string& number) {
        act({"type Card number = " + number, "type MM/YY = 1230", "type CVV = 123"});
    }
    /// The host closes what it presented, at once (nothing queued runs first).
    void hostDismisses() {
        ASSERT_TRUE(host->presentedViewController());
        host->dismiss(true);
    }
    /// Lets every reply and transition land, then a little more, so a second report would show.
    void drain() {
        settleWithReplies();
        settle(2.0);
    }
    std::size_t accessPageVisits() {
        auto all = sim().recordedRequests();
        return std::count_if(all.begin(), all.end(), [](auto& r) { return r.path == "/acs/authenticate"; });
    }
    /// Pays the open checkout of ORDER-1001 with a typed card; returns the charge body.
    nlohmann::json payFirstOrder() {
        typeCard(kAcceptedCard);
        act({"tap checkout-confirm"});
        EXPECT_TRUE(waitForHostCharges(1));
        auto bodies = chargeBodies();
        return bodies.empty() ? nlohmann::json() : bodies.back();
    }
    void expectRefused(const HostCallbacks& second) {
        ASSERT_EQ(second.preCompletions.size(), 1u);
        EXPECT_EQ(second.preCompletions[0]->errorCode(), 205);
        EXPECT_EQ(second.preCompletions[0]->message(), "Launch Refused: A Library Screen Is Already Open");
        EXPECT_FALSE(second.preCompletions[0]->networkError());
        EXPECT_EQ(second.total(), 1u);
    }
};

TEST_F(HostInterruptionFlowTest, ChargeAnsweredAfterTheHostClosedTheCheckoutReachesTheHostOnce) {
    struct Case {
        const char* name;
        std::string card;
        bool threeDs;
        bool skipReceipt;
    };
    const Case cases[] = {{"paid, receipt skipped", kAcceptedCard, false, true},
                          {"paid, receipt asked for", kAcceptedCard, false, false},
                          {"declined", kDeclinedCard, false, true},
                          {"asks for 3-D Secure", kAcceptedCard, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        openForCardEntry(c.threeDs, c.skipReceipt);
        typeCard(c.card);
        ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));  // the charge is on its way
        hostDismisses();
        drain();

        EXPECT_EQ(charges(), 1u);
        EXPECT_FALSE(host->presentedViewController()) << "nothing is shown for it";
        EXPECT_EQ(accessPageVisits(), 0u);
        if (c.card == kDeclinedCard) {
            EXPECT_TRUE(hostCharges().empty());
            ASSERT_EQ(callbacks.errors.size(), 1u);
            EXPECT_EQ(callbacks.errors[0]->message(), "Card declined by the issuer");
            EXPECT_TRUE(toasts().empty());
            continue;
        }
        EXPECT_TRUE(callbacks.errors.empty());
        // A charge that still wanted the customer's authentication paid nothing: with the
        // checkout gone the payer can never authenticate, and the host hears nothing.
        if (c.threeDs) {
            EXPECT_TRUE(hostCharges().empty());
            continue;
        }
        ASSERT_EQ(hostCharges().size(), 1u);
        EXPECT_EQ(hostCharges()[0]->merchantRefNumber, "ORDER-1001");
        EXPECT_FALSE(hostCharges()[0]->nextAction.has_value());
    }
}

TEST_F(HostInterruptionFlowTest, HostClosingTheThreeDSecureStepHearsNothingAndClosingTheReceiptHearsTheChargeOnce) {
    // Closed while the customer is on the issuer's page (one that waits for a code).
    sim().script("/acs/authenticate", {.contentType = "text/html", .body = "<html>Enter the code we sent</html>"});
    openForCardEntry(true);
    typeCard(kAcceptedCard);
    ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
    ASSERT_TRUE(driver.waitUntil([&] {
        auto shown = checkout();
        if (!shown) return false;
        for (const auto& view : shown->view()->subviews())
            if (std::dynamic_pointer_cast<Authentication3DSView>(view)) return true;
        return false;
    }));
    hostDismisses();
    drain();
    // The payer never authenticated: nothing reaches the host.
    EXPECT_TRUE(hostCharges().empty());
    EXPECT_TRUE(callbacks.errors.empty());
    sim().clearScripts();

    // Closed on the receipt, before the customer's Done.
    callbacks = {};
    openForCardEntry(false, false);
    typeCard(kAcceptedCard);
    act({"tap checkout-confirm"});
    ASSERT_TRUE(waitForText("Done"));
    EXPECT_TRUE(hostCharges().empty());
    hostDismisses();
    drain();
    ASSERT_EQ(hostCharges().size(), 1u);
    EXPECT_EQ(hostCharges()[0]->statusCode, 200);
}

TEST_F(HostInterruptionFlowTest, SecondLaunchWhileTheCheckoutShowsIsRefusedAndTheOpenOrderStaysPayable) {
    openCheckout(false);
    ASSERT_TRUE(checkout());
    ASSERT_EQ(callbacks.completions.size(), 1u);

    // Every way in is refused while the checkout shows.
    auto helper = FrameworkHelper::shared();
    const std::function<void(LaunchParameters)> launches[] = {
        [&](LaunchParameters p) { helper->launchAnonymousSDK(std::move(p)); },
        [&](LaunchParameters p) { helper->launchAVL(std::move(p)); },
        [&](LaunchParameters p) { helper->showController(SDKMode::cartDetails, std::move(p)); }};
    for (const auto& launchAgain : launches) {
        HostCallbacks second;
        launchAgain(testsupport::hostParameters(host, testsupport::otherOrder(), second, testsupport::simulator().baseURL()));
        settle();
        expectRefused(second);
    }
    EXPECT_EQ(callbacks.completions.size(), 1u);
    EXPECT_TRUE(callbacks.preCompletions.empty());
    EXPECT_EQ(SDKInitializeModel::shared()->merchant->merchantRefNum(), "ORDER-1001");
    EXPECT_TRUE(waitForText("Card number"));

    auto body = payFirstOrder();
    EXPECT_EQ(body["merchantRefNum"], "ORDER-1001");
    EXPECT_EQ(body["amount"], 230.0);
    EXPECT_EQ(hostCharges()[0]->merchantRefNumber, "ORDER-1001");

    // The run is over: the next launch opens its own checkout.
    ASSERT_FALSE(host->presentedViewController());
    HostCallbacks next;
    helper->launchAnonymousSDK(testsupport::hostParameters(host, testsupport::otherOrder(), next, testsupport::simulator().baseURL()));
    settle();
    EXPECT_TRUE(next.preCompletions.empty());
    ASSERT_EQ(next.completions.size(), 1u);
    EXPECT_TRUE(checkout());
}

TEST_F(HostInterruptionFlowTest, SecondLaunchWhileTheCustomerInputShowsIsRefusedAndContinueOpensTheFirstOrder) {
    launch(launchModel(false, false));
    ASSERT_TRUE(waitForText("Continue"));
    HostCallbacks second;
    FrameworkHelper::shared()->launchAnonymousSDK(
        testsupport::hostParameters(host, testsupport::otherOrder(), second, testsupport::simulator().baseURL()));
    settle();
    expectRefused(second);
    EXPECT_TRUE(callbacks.completions.empty());

    act({"type Email address = mona@example.com", "type Mobile number = 01012345678", "tap Continue"});
    settle();
    ASSERT_TRUE(waitForText("Card number"));
    ASSERT_EQ(callbacks.completions.size(), 1u);
    EXPECT_EQ(callbacks.completions[0], VorekSDKStatusCode::success);
    auto body = payFirstOrder();
    EXPECT_EQ(body["merchantRefNum"], "ORDER-1001");
    EXPECT_EQ(body["amount"], 230.0);
    EXPECT_EQ(second.total(), 1u) << "the refused launch hears nothing of the open run";
}

// The scheduled time is sent as the checkout shows it: the device's clock, a five-digit year
// (milliseconds passed where seconds are meant) written in full; a time that is no number is
// neither shown nor sent.
TEST_F(HostInterruptionFlowTest, ScheduledTimeIsSentAsShown) {
    const double seconds = 1741010700;  // 3 March 2025 14:05 UTC
    struct Case {
        const char* name;
        const char* zone;
        double at;
        const char* shown;  // none: no scheduled-time row
        const char* sent;   // none: no "scheduledTime" key
    };
    const Case cases[] = {
        {"Cairo", "Africa/Cairo", seconds, "Mon, 03 Mar 2025 04:05 PM", "2025-03-03T16:05:00.000Z"},
        {"milliseconds", "UTC", seconds * 1000, "Fri, 07 Jun 57140 07:20 PM", "57140-06-07T19:20:00.000Z"},
        {"not a number", "UTC", std::numeric_limits<double>::quiet_NaN(), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        platform::TimeZone::setCurrent(c.zone);
        auto model = launchModel(false);
        model->setScheduledTime(platform::Date{c.at});
        FrameworkHelper::shared()->launchAnonymousSDK(launchParameters(model));
        settle();
        ASSERT_TRUE(waitForText("Card number"));
        EXPECT_TRUE(callbacks.preCompletions.empty());
        if (c.shown) {
            EXPECT_NE(rendering().find(std::string(R"("Scheduled Time" | ")") + c.shown + "\""), std::string::npos)
                << rendering();
        } else {
            EXPECT_EQ(rendering().find("Scheduled Time"), std::string::npos) << rendering();
        }
        auto body = payFirstOrder();
        if (c.sent) {
            EXPECT_EQ(body["scheduledTime"], c.sent);
        } else {
            EXPECT_FALSE(body.contains("scheduledTime"));
        }
        ASSERT_FALSE(host->presentedViewController());
    }
}
