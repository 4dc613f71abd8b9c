// What a launch hears when the host closes a screen of the library while its request runs, once,
// on that launch's own callbacks, whatever the host launched since: the address form's saved
// address (a failed save reaches no one); the checkout's merchant, the saved-card list and the
// address list, which their screens publish whether they are there or not (a failed load reaches
// no one). A host screen that the mode launcher cannot show is reported like any screen that
// cannot be shown. And a customer who goes back from the checkout to the contact screen goes on
// again with Continue.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/widgets/ProgressHUD.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/launch/CustomerInputViewController.hpp"
#include "sdk/merchant/Merchant.hpp"
#include "sdk/services/CardInfo.hpp"
#include "tools/gateway-sim/src/FaultPlan.hpp"

#include <algorithm>
#include <functional>

using namespace vorek;
using testsupport::HostCallbacks;

namespace {

const std::string kSavedAddressesPath = "/dodeduvo-api/api/customers/addresses";
const std::string kMerchantLoadPath = "/dodeduvo-api/api/merchant/info";
const std::string kSavedCardsPath = "/dodeduvo-api/api/cards/cardToken";

template <class T>
std::size_t resultsOf(const HostCallbacks& heard) {
    return std::count_if(heard.successes.begin(), heard.successes.end(),
                         [](const std::any& v) { return std::any_cast<T>(&v) != nullptr; });
}

/// The merchant records the host heard, in order: "empty" for the record a checkout starts with,
/// "loaded" for one with the gateway's payment methods.
std::vector<std::string> merchantRecordsOf(const HostCallbacks& heard) {
    std::vector<std::string> out;
    for (const auto& v : heard.successes)
        if (auto m = std::any_cast<std::shared_ptr<Merchant>>(&v); m && *m)
            out.push_back((*m)->paymentMethods ? "loaded" : (*m)->merchantData ? "other" : "empty");
    return out;
}

std::size_t loadedMerchantsOf(const HostCallbacks& heard) {
    return std::count_if(heard.successes.begin(), heard.successes.end(), [](const std::any& v) {
        auto m = std::any_cast<std::shared_ptr<Merchant>>(&v);
        return m && *m && (*m)->paymentMethods;
    });
}

} // namespace

class ClosedScreenOutcomeFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    void TearDown() override {
        sim().clearFaultPlans();
        CheckoutFlowFixture::TearDown();
    }
    std::size_t addressRequests(const std::string& method) {
        auto recorded = sim().recordedRequests();
        return std::count_if(recorded.begin(), recorded.end(), [&](const auto& r) {
            return r.method == method && r.path == kSavedAddressesPath;
        });
    }
    /// The host closes the library's screens and, with `next`, launches another customer's order
    /// in the same turn.
    void closeAndMaybeLaunch(HostCallbacks* next) {
        host->dismiss(true);
        if (next)
            FrameworkHelper::shared()->launchAnonymousSDK(
                testsupport::hostParameters(host, testsupport::otherOrder(), *next, sim().baseURL()));
    }
    void closeAll() {
        host->dismiss(false);
        settle();
    }
};

TEST_F(ClosedScreenOutcomeFlowTest, AnAddressSavedWhileTheHostClosesTheListReachesItsLaunchOnce) {
    struct Case {
        const char* name;
        bool refused;
        bool launchesNext;
    };
    for (const auto& c : {Case{"saved", false, false}, Case{"saved, the next order launched at once", false, true},
                          Case{"refused by the gateway", true, false},
                          Case{"refused, the next order launched at once", true, true}}) {
        SCOPED_TRACE(c.name);
        sim().clearScripts();
        HostCallbacks first, next;
        auto model = launchModel(true);
        model->setBeId(std::string("BE-1001"));
        FrameworkHelper::shared()->showController(SDKMode::addressManager,
                                                  testsupport::hostParameters(host, model, first, sim().baseURL()));
        settleWithReplies();
        ASSERT_EQ(resultsOf<std::vector<std::shared_ptr<AddressList>>>(first), 1u) << rendering();
        act({"tap edit-address"});
        settleWithReplies();
        ASSERT_TRUE(waitForText("Governorate"));
        if (c.refused)
            sim().script(kSavedAddressesPath,
                         {.status = 400, .body = R"({"statusCode":400,"statusDescription":"Address refused"})"});
        sim().clearRecordedRequests();

        ASSERT_TRUE(platform::inspect::tap("address-form-save"));
        closeAndMaybeLaunch(c.launchesNext ? &next : nullptr);
        settleWithReplies();
        settle();

        EXPECT_EQ(addressRequests("PUT"), 1u) << "the customer's tap still saves the address";
        EXPECT_EQ(addressRequests("GET"), 0u) << "a closed list fetches nothing";
        EXPECT_EQ(resultsOf<std::shared_ptr<AddressList>>(first), c.refused ? 0u : 1u);
        EXPECT_TRUE(first.errors.empty()) << "a failed save of a closed form reaches no one";
        EXPECT_EQ(resultsOf<std::shared_ptr<AddressList>>(next), 0u);
        EXPECT_TRUE(next.errors.empty());
        EXPECT_EQ(first.offMainThread + next.offMainThread, 0u);
        closeAll();
    }
}

TEST_F(ClosedScreenOutcomeFlowTest, ACheckoutClosedWhileItsMerchantLoadsStillPublishesTheMerchantToItsLaunchOnce) {
    // The first launch's merchant loading fails at the fault-injecting address; a next launch
    // uses the plain one, where its own loading succeeds.
    sim().setFaultPlan({.probability = 1, .faults = {gatewaysim::Fault::ServerError}}, kMerchantLoadPath);
    for (const bool fails : {false, true})
        for (const bool launchesNext : {false, true}) {
            SCOPED_TRACE(std::string(fails ? "a failing load" : "a load") + (launchesNext ? ", the next order launched at once" : ""));
            sim().clearRecordedRequests();
            HostCallbacks first, next;
            auto parameters = testsupport::hostParameters(host, launchModel(false), first,
                                                          fails ? sim().faultBaseURL() : sim().baseURL());
            FrameworkHelper::shared()->launchAnonymousSDK(parameters);
            ASSERT_TRUE(checkout());
            closeAndMaybeLaunch(launchesNext ? &next : nullptr);
            settleWithReplies();
            settle();

            // The merchant arrives for the launch that asked, once; a failure went with the
            // checkout's subscriptions, and nothing else of the answer follows.
            EXPECT_EQ(first.completions.size(), 1u);
            EXPECT_EQ(loadedMerchantsOf(first), fails ? 0u : 1u);
            EXPECT_TRUE(first.errors.empty());
            EXPECT_FALSE(platform::ProgressHUD::isVisible());
            if (!launchesNext) {
                EXPECT_EQ(sim().recordedRequests().size(), 1u) << "no look-up follows the closed checkout's merchant";
            }
            EXPECT_TRUE(next.errors.empty()) << "the next launch hears nothing of the first's loading";
            EXPECT_EQ(loadedMerchantsOf(next), launchesNext ? 1u : 0u);
            closeAll();
        }
}

TEST_F(ClosedScreenOutcomeFlowTest, AListLoadingWhenTheHostClosesItsScreenStillReachesItsLaunchOnce) {
    struct Case {
        const char* name;
        SDKMode mode;
        std::string path;
        std::function<std::size_t(const HostCallbacks&)> listsHeard;
    };
    const Case cases[] = {
        {"saved cards", SDKMode::savedCards, kSavedCardsPath,
         [](const HostCallbacks& heard) { return resultsOf<std::vector<SavedCard>>(heard); }},
        {"address list", SDKMode::addressManager, kSavedAddressesPath,
         [](const HostCallbacks& heard) { return resultsOf<std::vector<std::shared_ptr<AddressList>>>(heard); }},
    };
    for (const auto& c : cases) {
        // The failing loads go to the fault-injecting address.
        sim().setFaultPlan({.probability = 1, .faults = {gatewaysim::Fault::ServerError}}, c.path);
        for (const bool fails : {false, true})
            for (const bool launchesNext : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (fails ? ", a failing load" : ", a load") +
                             (launchesNext ? ", the next order launched at once" : ""));
                HostCallbacks first, next;
                auto model = launchModel(true);
                model->setBeId(std::string("BE-1001"));
                FrameworkHelper::shared()->showController(
                    c.mode, testsupport::hostParameters(host, model, first, fails ? sim().faultBaseURL() : sim().baseURL()));
                ASSERT_TRUE(host->presentedViewController());
                closeAndMaybeLaunch(launchesNext ? &next : nullptr);
                settleWithReplies();
                settle();

                // The list goes to the launch that asked, once, whatever the host did meanwhile; a
                // failure went with the screen, and nothing of either shows.
                EXPECT_EQ(c.listsHeard(first), fails ? 0u : 1u);
                EXPECT_TRUE(first.errors.empty());
                EXPECT_EQ(c.listsHeard(next), 0u);
                EXPECT_TRUE(next.errors.empty());
                EXPECT_FALSE(platform::ProgressHUD::isVisible());
                if (c.mode == SDKMode::savedCards) {
                    EXPECT_FALSE(CardInfo::shared()->savedCards()) << "the closed screen's list fills no cache";
                }
                EXPECT_EQ(first.offMainThread + next.offMainThread, 0u);
                closeAll();
            }
        sim().clearFaultPlans();
    }
}

TEST_F(ClosedScreenOutcomeFlowTest, ACardRefusedOnceItsScreenClosedReachesTheHostOnlyFromTheSavedCardsScreen) {
    for (const bool fromCheckout : {true, false}) {
        SCOPED_TRACE(fromCheckout ? "added from the checkout's chooser" : "added from the saved-cards screen");
        sim().clearScripts();
        HostCallbacks heard;
        auto parameters = testsupport::hostParameters(host, launchModel(true), heard, sim().baseURL());
        if (fromCheckout) {
            FrameworkHelper::shared()->launchAnonymousSDK(parameters);
            settleWithReplies();
            act({"wait Credit / Debit Card", "tap payment-method-PayUsingCC", "wait xxxx-1111", "tap choose-card-add"});
        } else {
            FrameworkHelper::shared()->showController(SDKMode::savedCards, parameters);
            settleWithReplies();
            act({"wait xxxx-1111", "touch Add new card"});
        }
        act({"type card-number = 5105 1051 0510 5100", "type card-expiry = 11/28", "type card-cvv = 321",
             "type card-cvv-confirm = 321", "tap card-terms"});
        sim().script(kSavedCardsPath, {.status = 400, .body = R"({"statusCode":400,"statusDescription":"Card refused"})"});
        ASSERT_TRUE(platform::inspect::tap("card-add"));
        host->dismiss(true);
        settleWithReplies();
        settle();

        // The saved-cards screen's own callback sends a failure to the host; the checkout's
        // reaches neither the customer nor the host.
        EXPECT_EQ(heard.errors.size(), fromCheckout ? 0u : 1u);
        EXPECT_EQ(resultsOf<SavedCard>(heard), 0u);
        EXPECT_EQ(heard.offMainThread, 0u);
        closeAll();
    }
}

TEST_F(ClosedScreenOutcomeFlowTest, AHostScreenTheModeLauncherCannotShowIsReportedLikeAnyOther) {
    auto model = launchModel(true);
    model->customer()->setPassword(std::string("secret-1"));
    auto busy = std::make_shared<platform::ViewController>();
    for (const bool inWindow : {true, false})
        for (auto mode : {SDKMode::addCard, SDKMode::savedCards, SDKMode::addressManager}) {
            SCOPED_TRACE(std::string(inWindow ? "the host's screen presents another" : "the host's screen is in no window") +
                         ", mode " + std::to_string(static_cast<int>(mode)));
            auto on = inWindow ? host : std::make_shared<platform::ViewController>();
            if (inWindow) host->present(busy, false);
            HostCallbacks heard;
            auto parameters = testsupport::hostParameters(on, model, heard, sim().baseURL());
            parameters.customViewController = std::make_shared<platform::ViewController>();
            FrameworkHelper::shared()->showController(mode, parameters);
            settle();
            EXPECT_TRUE(heard.completions.empty());
            ASSERT_EQ(heard.preCompletions.size(), 1u);
            EXPECT_EQ(heard.preCompletions[0]->errorCode(), 204);
            EXPECT_EQ(heard.preCompletions[0]->message(), "Requested Controller Not Found");
            EXPECT_FALSE(parameters.customViewController->isViewInWindow());
            if (inWindow) {
                EXPECT_EQ(host->presentedViewController(), busy);
            }
            closeAll();
        }
    // The host's screen free: the host's own screen shows, and no callback comes for it.
    HostCallbacks shown;
    auto parameters = testsupport::hostParameters(host, model, shown, sim().baseURL());
    parameters.customViewController = std::make_shared<platform::ViewController>();
    FrameworkHelper::shared()->showController(SDKMode::addCard, parameters);
    settle();
    EXPECT_EQ(host->presentedViewController(), parameters.customViewController);
    EXPECT_EQ(shown.total(), 0u);
    closeAll();
}

TEST_F(ClosedScreenOutcomeFlowTest, BackFromTheCheckoutAndContinueOpensItAgainAndThePaymentGoesThrough) {
    launch(launchModel(false, false));
    ASSERT_TRUE(waitForText("Continue"));
    auto input = std::dynamic_pointer_cast<CustomerInputViewController>(host->presentedViewController());
    ASSERT_TRUE(input);
    act({"type Email address = mona@example", "type Mobile number = 01012345678"});
    auto continueButton = platform::inspect::find("Continue");
    // A double tap opens one checkout.
    ASSERT_TRUE(platform::inspect::tap(continueButton));
    ASSERT_TRUE(platform::inspect::tap(continueButton));
    settle();
    ASSERT_TRUE(waitForText("Card number"));
    EXPECT_EQ(callbacks.completions.size(), 1u);
    // The first checkout loads before the launch's callbacks listen: the host hears the merchant
    // that arrived only.
    EXPECT_EQ(merchantRecordsOf(callbacks), (std::vector<std::string>{"loaded"}));

    // Back to the contact screen, to finish the e-mail address.
    act({"tap checkout-back"});
    settle();
    EXPECT_EQ(host->presentedViewController(), input);
    EXPECT_FALSE(input->presentedViewController());
    // The run is still open: another launch is refused.
    HostCallbacks refused;
    FrameworkHelper::shared()->launchAnonymousSDK(
        testsupport::hostParameters(host, testsupport::otherOrder(), refused, sim().baseURL()));
    ASSERT_EQ(refused.preCompletions.size(), 1u);
    EXPECT_EQ(refused.preCompletions[0]->errorCode(), 205);

    act({"type customer-email = .com"});
    ASSERT_TRUE(platform::inspect::tap(continueButton));
    ASSERT_TRUE(platform::inspect::tap(continueButton));
    settle();
    ASSERT_TRUE(waitForText("Card number"));
    EXPECT_TRUE(input->presentedViewController());
    EXPECT_EQ(callbacks.completions.size(), 2u);
    EXPECT_TRUE(callbacks.preCompletions.empty());
    for (const auto& status : callbacks.completions) EXPECT_EQ(status, VorekSDKStatusCode::success);
    // The second loads while they listen: its empty record first, then the merchant that arrived.
    EXPECT_EQ(merchantRecordsOf(callbacks), (std::vector<std::string>{"loaded", "empty", "loaded"}));

    act({"type Card number = 4111111111111111", "type MM/YY = 1230", "type CVV = 123"});
    ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
    ASSERT_TRUE(waitForHostCharges(1));
    auto bodies = chargeBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["merchantRefNum"], "ORDER-1001");
    EXPECT_EQ(bodies[0]["customerEmail"], "mona@example.com");
    closeAll();
}
