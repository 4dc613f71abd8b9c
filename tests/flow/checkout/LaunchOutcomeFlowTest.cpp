// A host that launches as real apps do: closing the library at every step and launching the next
// order at once, launching from its callbacks, from other threads and over its own screens. Each
// outcome reaches the launch it belongs to, once, on the main thread; 200 comes only for a screen
// that shows; and no progress indicator is left over the host's own screen.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/webkit/WebView.hpp"
#include "platform/widgets/ProgressHUD.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/card_manager/screens/Authentication3DSView.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "tools/gateway-sim/src/FaultPlan.hpp"

#include <thread>

using namespace vorek;
using testsupport::HostCallbacks;

namespace {

// A well-known Visa test number. sendCharge types it without spaces into the checkout's card
// field.
const std::string kCard = "4111111111111111";

// The host's success callback carries a std::any, so charge answers and saved cards land in the
// same list. The pointer form of any_cast gives null for another type instead of throwing, so
// other values are skipped and the charges keep their order of arrival.
std::vector<std::shared_ptr<PaymentChargeResponse>> chargesOf(const HostCallbacks& heard) {
    std::vector<std::shared_ptr<PaymentChargeResponse>> out;
    for (const auto& value : heard.successes)
        if (auto r = std::any_cast<std::shared_ptr<PaymentChargeResponse>>(&value)) out.push_back(*r);
    return out;
}

// Counts the successes that hold a SavedCard by value. any_cast matches the exact stored type, so
// a card delivered inside a shared_ptr would not be counted here.
std::size_t savedCardsOf(const HostCallbacks& heard) {
    return std::count_if(heard.successes.begin(), heard.successes.end(),
                         [](const std::any& v) { return std::any_cast<SavedCard>(&v) != nullptr; });
}

} // namespace

// Drives two hosts' worth of callbacks over one host screen: the fixture's callbacks member hears
// the first order, and a local HostCallbacks in each test hears the order launched after it.
// Keeping the two apart is what lets a test tell which launch an outcome reached.
class LaunchOutcomeFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    // Runs even when an ASSERT ended the test early, so fault plans and scripted replies are
    // dropped on that path too. They are removed before the fixture takes down its own part.
    void TearDown() override {
        sim().clearFaultPlans();
        sim().clearScripts();
        CheckoutFlowFixture::TearDown();
    }

    // The launch writes its callbacks into heard, so heard must live until the launch can report
    // nothing more. An empty url means the simulator's plain address, which keeps this order away
    // from the slow replies the first one may have been given.
    LaunchParameters secondLaunch(HostCallbacks& heard, std::string url = "") {
        return testsupport::hostParameters(host, testsupport::otherOrder(), heard,
                                           url.empty() ? testsupport::simulator().baseURL() : url);
    }
    /// The first order (ORDER-1001) opened for a typed card.
    void openFirstOrder(bool skipReceipt = true, bool threeDs = false, std::string url = "") {
        // Each call builds a new model, so a loop can open ORDER-1001 again for every case without
        // carrying settings over from the case before.
        auto model = launchModel(false);
        model->setSkipReceipt(skipReceipt);
        auto parameters = launchParameters(model);
        parameters.enable3Ds = threeDs;
        if (!url.empty()) parameters.baseURL = url;
        FrameworkHelper::shared()->launchAnonymousSDK(parameters);
        settle();
        // An ASSERT leaves only the function it stands in. When the checkout does not show, the
        // failure is recorded here and the calling test carries on with its next line.
        ASSERT_TRUE(waitForText("Card number"));
    }
    /// Types the card and sends the charge; nothing queued runs after the tap.
    void sendCharge() {
        act({"type Card number = " + kCard, "type MM/YY = 1230", "type CVV = 123"});
        // Tapped directly rather than through act, so control returns to the test while the charge
        // is still unanswered. The tests use this moment to close the library or launch again.
        ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
    }
    // Waits for the outstanding replies first and then lets the main queue run on. Checks that
    // something arrived once, or not at all, come after this call, because a late or doubled
    // callback would otherwise be missed.
    void drain() {
        settleWithReplies();
        settle(2.0);
    }
    /// Whether a finger on the host's own screen reaches it (no indicator or screen of the
    /// library in the way).
    bool touchReachesHost() {
        // Asks which view takes a touch at (40, 300) and climbs its superviews. A view of the
        // host's screen ends at host->view() and gives true, while an overlay in another tree runs
        // out of parents and gives false, as does a touch that hits nothing.
        auto touched = platform::inspect::touch(platform::Point{40, 300});
        for (auto v = touched; v; v = v->superview())
            if (v == host->view()) return true;
        return false;
    }
    // Looks at the direct subviews of the checkout's view, so the panel has to be attached there
    // and not deeper. With no checkout on screen the answer is false, which lets it be polled
    // while the screen is still changing.
    bool threeDSPanelShows() {
        auto shown = checkout();
        if (!shown) return false;
        for (const auto& view : shown->view()->subviews())
            if (std::dynamic_pointer_cast<Authentication3DSView>(view)) return true;
        return false;
    }
    void expectOnlyMainThread(const HostCallbacks& heard) { EXPECT_EQ(heard.offMainThread, 0u); }
};

TEST_F(LaunchOutcomeFlowTest, EveryChargeReportsToTheLaunchThatSentItWhateverWasLaunchedSince) {
    struct Case {
        const char* name;
        bool slowCharge;
        bool onReceipt;
    };
    // The flags choose where the first order stands when the host leaves. With both false, its
    // charge is unanswered and the next launch follows in the same turn. slowCharge stretches the
    // answer and lets time pass before that launch. onReceipt waits for the receipt, so the
    // gateway has already answered but the host has not been told.
    const Case cases[] = {{"closed during the charge, next launch at once", false, false},
                          {"slow charge, closed, next launch a while later", true, false},
                          {"receipt closed and next launch in the same turn", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        HostCallbacks second;
        std::string url;
        if (c.slowCharge) {
            // A probability of 1 slows every reply on the charge path, so the timing does not
            // depend on chance. The first order is sent to the fault address, while the second
            // launch keeps the plain one.
            sim().setFaultPlan({.probability = 1, .faults = {gatewaysim::Fault::SlowBody}, .slowPause = 0.05}, chargePath);
            url = sim().faultBaseURL();
        }
        // The receipt is skipped except in the case that closes it, since there the receipt must
        // be on screen before the host leaves.
        openFirstOrder(!c.onReceipt, false, url);
        sendCharge();
        if (c.onReceipt) {
            settle();
            ASSERT_TRUE(waitForText("Done"));
        }
        // Apart from the slow case, nothing settles between this animated dismissal and the next
        // launch, so the library has to accept a launch while its previous screen is still
        // leaving.
        host->dismiss(true);
        if (c.slowCharge) settle();
        // The case is meaningful only if the first order's outcome is still unreported when the
        // second launch is made. An earlier report would leave nothing that could go to the wrong
        // launch.
        ASSERT_TRUE(hostCharges().empty());
        FrameworkHelper::shared()->launchAnonymousSDK(secondLaunch(second));
        settle();
        ASSERT_TRUE(waitForText("Card number")) << "the second order's checkout shows";
        drain();

        // One answer on the first host and none on the second shows that an outcome is bound to
        // the launch that sent the charge and not to the latest launch. The reference ORDER-1001
        // confirms that it is the first order's.
        ASSERT_EQ(hostCharges().size(), 1u);
        EXPECT_EQ(hostCharges()[0]->merchantRefNumber, "ORDER-1001");
        EXPECT_TRUE(chargesOf(second).empty());
        EXPECT_TRUE(second.errors.empty());
        EXPECT_EQ(second.completions.size(), 1u);
        expectOnlyMainThread(callbacks);
        expectOnlyMainThread(second);
        // Closes the second checkout and lets that finish, because a host that still presents a
        // screen would have the next case's launch refused.
        host->dismiss(false);
        settle();
        sim().clearFaultPlans();
    }
}

TEST_F(LaunchOutcomeFlowTest, ALaunchFromWithinTheCompletionCallbackTakesOverAndEachHearsItsOwnOrder) {
    HostCallbacks second;
    bool relaunched = false;
    auto parameters = launchParameters(launchModel(false));
    // Replaces the block that launchParameters supplied, so it has to record the completion itself
    // before doing anything else. It captures locals by reference, which therefore have to outlive
    // the first launch.
    parameters.completionBlock = [&](std::optional<VorekSDKStatusCode> status) {
        callbacks.completions.push_back(status);
        // std::exchange returns the old value and sets the flag, so the first completion
        // relaunches and a further one does not. A further one is still recorded above, and the
        // count at the end of the test would then fail.
        if (std::exchange(relaunched, true)) return;
        // The host has to be free before the launch on the next line, as a host that already
        // presents a screen is answered with 204. Closing without animation does this within the
        // same callback.
        host->dismiss(false);
        FrameworkHelper::shared()->launchAnonymousSDK(secondLaunch(second));
    };
    FrameworkHelper::shared()->launchAnonymousSDK(parameters);
    settle();
    ASSERT_TRUE(waitForText("Card number"));
    // The first checkout was closed in its own completion, so the card field found above belongs
    // to the second launch, whose completion must have arrived by then.
    ASSERT_EQ(second.completions.size(), 1u);
    sendCharge();
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return !chargesOf(second).empty(); }));
    drain();

    ASSERT_EQ(chargesOf(second).size(), 1u);
    EXPECT_EQ(chargesOf(second)[0]->merchantRefNumber, "ORDER-2002");
    EXPECT_TRUE(hostCharges().empty()) << "the first launch hears nothing of the second order";
    EXPECT_EQ(callbacks.completions.size(), 1u);
}

TEST_F(LaunchOutcomeFlowTest, AThreeDSecurePageThatFailsToLoadChangesNothingAndTheStepStaysOpen) {
    // The issuer's host does not answer: a closed loopback port.
    const std::string issuer = "http://127.0.0.1:" + std::to_string(testsupport::closedPort()) + "/issuer/challenge";
    // The authentication request is answered with a redirect to the closed port. The redirect
    // itself succeeds and the page behind it is what fails to load.
    gatewaysim::Reply away{302, "text/html", "<html></html>"};
    away.headers.emplace_back("Location", issuer);
    sim().script("/acs/authenticate", away);
    openFirstOrder(true, true);
    sendCharge();
    ASSERT_TRUE(driver.waitUntil([&] { return threeDSPanelShows(); }));
    // The page failed to load: no message, and the host hears nothing of a step that may still end.
    ASSERT_TRUE(driver.waitUntil([&] {
        // Both conditions are needed. A web view that has not started loading is not loading
        // either, so the address shows that the redirect was followed and isLoading shows that the
        // attempt has ended.
        auto web = platform::inspect::findOf<platform::WebView>("auth-3ds-web");
        return web && web->url() && web->url()->absoluteString() == issuer && !web->isLoading();
    })) << rendering();
    EXPECT_TRUE(toasts().empty()) << rendering();
    drain();
    // After every late reply has had its chance, the step is still undecided: neither an error nor
    // a charge has been reported, and the panel remains for the payer.
    EXPECT_TRUE(callbacks.errors.empty());
    EXPECT_TRUE(hostCharges().empty());
    EXPECT_TRUE(threeDSPanelShows());

    host->dismiss(true);
    drain();
    // The payer never authenticated: no payment was made, and the host hears nothing more.
    EXPECT_TRUE(hostCharges().empty());
    EXPECT_TRUE(callbacks.errors.empty());
    expectOnlyMainThread(callbacks);
}

TEST_F(LaunchOutcomeFlowTest, AThreeDSecureReturnIsRefusedOnlyForAnotherOrdersReference) {
    // returnAddress is where the authentication page redirects, and paid tells whether the
    // checkout should accept that address as the end of the payment.
    struct Case {
        const char* name;
        std::string returnAddress;
        bool paid;
    };
    const std::string ret = rawValue(PaymentURLs::return3DURL);
    // The open order is ORDER-1001. A return without a reference is accepted, and so is one with a
    // slash before the query and the matching reference. ORDER-9 names a different order, so its
    // 200 must not count as payment for this one.
    const Case cases[] = {{"no order reference", ret + "?statusCode=200", true},
                          {"a trailing slash", ret + "/?statusCode=200&merchantRefNumber=ORDER-1001", true},
                          {"another order's reference", ret + "?statusCode=200&merchantRefNumber=ORDER-9", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        // Redirects straight to the return address, as if the payer had finished authenticating at
        // once, so no issuer page is needed.
        gatewaysim::Reply back{302, "text/html", "<html></html>"};
        back.headers.emplace_back("Location", c.returnAddress);
        sim().script("/acs/authenticate", back);
        openFirstOrder(true, true);
        sendCharge();
        settleWithReplies();
        settle();
        if (c.paid) {
            ASSERT_TRUE(waitForHostCharges(1));
            // The host gets the finished charge: status 200 and no nextAction, as the step has
            // been taken. With the receipt skipped, the library also closes itself, so the host
            // presents nothing afterwards.
            EXPECT_EQ(hostCharges()[0]->statusCode, 200);
            EXPECT_FALSE(hostCharges()[0]->nextAction);
            EXPECT_FALSE(host->presentedViewController());
        } else {
            // A refused return is shown to the payer as a toast and is not reported to the host as
            // a charge. The host then closes the checkout itself, so that the next case can
            // launch.
            EXPECT_TRUE(hostCharges().empty());
            EXPECT_TRUE(toastShown("The payment could not be confirmed")) << rendering();
            host->dismiss(false);
            drain();
        }
        // The scripted redirect would otherwise stay in force, so it is removed before the next
        // case sets its own.
        sim().clearScripts();
    }
}

TEST_F(LaunchOutcomeFlowTest, ClosingTheLibraryDuringARequestLeavesNoIndicatorAndTheSavedCardStillArrives) {
    // The card requests answer slowly, so that the host closes the screens while they run.
    sim().setFaultPlan({.probability = 1, .faults = {gatewaysim::Fault::SlowBody}, .slowPause = 0.05},
                       "/dodeduvo-api/api/cards/cardToken");
    // Sends the launch to the fault address, where the slow plan applies. The planned path serves
    // both blocks below: loading the customer's cards and saving a new one.
    auto slowLaunch = [&] {
        auto parameters = launchParameters(launchModel(true));
        parameters.baseURL = sim().faultBaseURL();
        return parameters;
    };
    // Waits for the indicator to appear, which proves that the request is running when the host
    // closes the screens. Without this wait the later checks could pass with no indicator ever
    // shown.
    auto hudShows = [&] { return driver.waitUntil([] { return platform::ProgressHUD::isVisible(); }); };
    {
        SCOPED_TRACE("the card chooser loading the customer's cards");
        FrameworkHelper::shared()->launchAnonymousSDK(slowLaunch());
        settle();
        ASSERT_TRUE(waitForText("Credit / Debit Card"));
        settleWithReplies();  // the customer's profile too, whose end would hide the indicator
        ASSERT_TRUE(platform::inspect::tap("payment-method-PayUsingCC"));
        ASSERT_TRUE(hudShows());
        // Closes the chooser while its cards are still loading. The indicator must go with the
        // screen and not wait for the slow answer.
        host->dismiss(true);
        settle();
        EXPECT_FALSE(platform::ProgressHUD::isVisible());
        // Checks touches as well as visibility, since a layer left over the host's screen could
        // block it even when the indicator reports itself hidden.
        EXPECT_TRUE(touchReachesHost());
        drain();
        // Checked again once the slow answer has arrived, because an answer handled after the
        // close must not bring the indicator back.
        EXPECT_FALSE(platform::ProgressHUD::isVisible());
    }
    {
        SCOPED_TRACE("the mode launcher's add-card screen saving a card");
        // Forgets what the chooser's launch reported, so the counts below belong to the add-card
        // launch alone.
        callbacks = {};
        FrameworkHelper::shared()->showController(SDKMode::addCard, slowLaunch());
        settle();
        ASSERT_TRUE(waitForText("Card details"));
        act({"type card-number = 4000 0566 5566 5556", "type card-expiry = 10/30", "type card-cvv = 987",
             "type card-cvv-confirm = 987", "tap card-terms"});
        ASSERT_TRUE(platform::inspect::tap("card-add"));
        ASSERT_TRUE(hudShows());
        host->dismiss(true);
        settle();
        EXPECT_FALSE(platform::ProgressHUD::isVisible());
        EXPECT_TRUE(touchReachesHost());
        // Closing the screen does not withdraw the save. The gateway still stores the card, so the
        // host must hear of it although the library's screen is gone.
        ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return savedCardsOf(callbacks) > 0; }));
        drain();
        EXPECT_EQ(savedCardsOf(callbacks), 1u) << "the card saved at the gateway reaches the host once";
        EXPECT_TRUE(callbacks.errors.empty());
        expectOnlyMainThread(callbacks);
    }
}

TEST_F(LaunchOutcomeFlowTest, CompletionComesOnlyForAScreenThatShowsAndOncePerLaunch) {
    auto helper = FrameworkHelper::shared();
    // What a launch hears when its screen cannot be shown: no completion and exactly one
    // pre-completion with error 204. The ASSERT on the size also guards the indexing below it, and
    // a failure there leaves this lambda but not the test.
    auto expectNotShown = [&](const HostCallbacks& heard) {
        EXPECT_TRUE(heard.completions.empty());
        ASSERT_EQ(heard.preCompletions.size(), 1u);
        EXPECT_EQ(heard.preCompletions[0]->errorCode(), 204);
        EXPECT_EQ(heard.preCompletions[0]->message(), "Requested Controller Not Found");
    };
    {
        SCOPED_TRACE("the host's screen already presents another");
        auto own = std::make_shared<platform::ViewController>();
        host->present(own, false);
        HostCallbacks heard;
        helper->launchAnonymousSDK(testsupport::hostParameters(host, testsupport::otherOrder(), heard, testsupport::simulator().baseURL()));
        settle();
        expectNotShown(heard);
        // Repeats the refusal with the model that opens the customer-input screen first, so that
        // this way into the checkout is held to the same rule.
        HostCallbacks withInput;
        helper->launchAnonymousSDK(testsupport::hostParameters(host, launchModel(false, false), withInput,
                                                               testsupport::simulator().baseURL()));
        settle();
        expectNotShown(withInput);
        // The refused launches must leave the host's own screen in place instead of replacing it.
        EXPECT_EQ(host->presentedViewController(), own);
        host->dismiss(false);
    }
    {
        SCOPED_TRACE("a host screen in no window, or none");
        // One launch gets a screen that is in no window and the other gets no screen at all. They
        // go through launchAVL and showController, so the 204 rule is checked on these entry
        // points as well as on launchAnonymousSDK.
        HostCallbacks away, none;
        helper->launchAVL(testsupport::hostParameters(std::make_shared<platform::ViewController>(), testsupport::otherOrder(), away,
                                                      testsupport::simulator().baseURL()));
        helper->showController(SDKMode::cartDetails,
                               testsupport::hostParameters(nullptr, testsupport::otherOrder(), none, testsupport::simulator().baseURL()));
        settle();
        expectNotShown(away);
        expectNotShown(none);
    }
    {
        SCOPED_TRACE("launched while the mode launcher shows the host's own screen");
        HostCallbacks custom, next;
        auto parameters = testsupport::hostParameters(host, launchModel(true), custom, testsupport::simulator().baseURL());
        parameters.customViewController = std::make_shared<platform::ViewController>();
        helper->showController(SDKMode::savedCards, parameters);
        settle();
        // The mode launcher presents the host's screen itself and reports nothing about it, not
        // even a completion. The host is now presenting, so the next launch is refused like any
        // other on a busy host.
        EXPECT_EQ(host->presentedViewController(), parameters.customViewController);
        EXPECT_EQ(custom.total(), 0u);
        helper->launchAnonymousSDK(testsupport::hostParameters(host, testsupport::otherOrder(), next, testsupport::simulator().baseURL()));
        settle();
        expectNotShown(next);
        host->dismiss(false);
        settle();
    }
    {
        SCOPED_TRACE("a customViewController that is the host's screen itself");
        for (auto mode : {SDKMode::addCard, SDKMode::addressManager, SDKMode::selectAddress}) {
            HostCallbacks heard;
            auto model = launchModel(true);
            model->customer()->setPassword(std::string("secret-1"));
            auto parameters = testsupport::hostParameters(host, model, heard, testsupport::simulator().baseURL());
            // A screen cannot present itself, so each of these modes has to answer 204 and leave
            // the host presenting nothing.
            parameters.customViewController = host;
            helper->showController(mode, parameters);
            settle();
            expectNotShown(heard);
            EXPECT_FALSE(host->presentedViewController());
        }
    }
    {
        SCOPED_TRACE("two shipping-address launches without a token, the second during the first's request");
        HostCallbacks first, later;
        // The two launches follow each other without letting the main queue run, so the second
        // arrives while the first still waits for its merchant. The second one gets the screen and
        // the single completion.
        helper->showController(SDKMode::addressShipping,
                               testsupport::hostParameters(host, launchModel(false), first, testsupport::simulator().baseURL()));
        helper->showController(SDKMode::addressShipping,
                               testsupport::hostParameters(host, testsupport::otherOrder(), later, testsupport::simulator().baseURL()));
        settleWithReplies();
        settle();
        // Replaced before its merchant answered, the first launch shows nothing and hears 204.
        expectNotShown(first);
        EXPECT_EQ(later.completions.size(), 1u);
        EXPECT_TRUE(later.preCompletions.empty());
        EXPECT_TRUE(host->presentedViewController());
        host->dismiss(false);
        settle();
    }
    {
        SCOPED_TRACE("Continue tapped twice on the customer-input screen");
        callbacks = {};
        launch(launchModel(false, false));
        ASSERT_TRUE(waitForText("Continue"));
        act({"type Email address = mona@example.com", "type Mobile number = 01012345678"});
        // Found once and tapped twice with nothing settled in between, so the second tap lands
        // before the first has led anywhere. A single completion shows that one checkout was
        // opened.
        auto button = platform::inspect::find("Continue");
        ASSERT_TRUE(platform::inspect::tap(button));
        ASSERT_TRUE(platform::inspect::tap(button));
        settle();
        ASSERT_TRUE(waitForText("Card number"));
        EXPECT_EQ(callbacks.completions.size(), 1u);
        EXPECT_TRUE(callbacks.preCompletions.empty());
    }
}

TEST_F(LaunchOutcomeFlowTest, LaunchesFromOtherThreadsAreTakenOntoTheMainThreadOneAtATime) {
    constexpr int kThreads = 8;
    // Sized before the threads start and not resized afterwards, so the references given to the
    // launches stay valid. Each thread uses its own slot, and i is captured by value because the
    // loop changes it.
    std::vector<HostCallbacks> heard(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            FrameworkHelper::shared()->launchAnonymousSDK(
                testsupport::hostParameters(host, launchModel(false), heard[i], testsupport::simulator().baseURL()));
        });
    // The main thread is blocked here, so launching from another thread must not wait for it. The
    // launches are carried out once settle lets the main queue run.
    for (auto& t : threads) t.join();
    settle();
    ASSERT_TRUE(waitForText("Card number"));
    // Of the eight launches one opens and the other seven must each hear a single 205, which
    // differs from the 204 given when a screen cannot be shown. opened remains -1 if none
    // completed, and the check below stops the test before it is used as an index.
    int opened = -1, refused = 0;
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(heard[i].offMainThread, 0u);
        if (heard[i].completions.size() == 1) opened = i;
        if (heard[i].preCompletions.size() == 1 && heard[i].preCompletions[0]->errorCode() == 205) ++refused;
    }
    ASSERT_GE(opened, 0);
    EXPECT_EQ(refused, kThreads - 1);

    sendCharge();
    // The charge must reach the launch whose screen opened. Which thread that was varies from run
    // to run, hence the recorded index.
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return !chargesOf(heard[opened]).empty(); }));
    drain();
    EXPECT_EQ(chargesOf(heard[opened]).size(), 1u);
    for (const auto& h : heard) EXPECT_EQ(h.offMainThread, 0u);
}

TEST_F(LaunchOutcomeFlowTest, AnAnswerWhoseCheckoutIsReleasedBeforeItsDeliveryStillReachesTheHostOnce) {
    openFirstOrder();
    // Held weakly so that the test does not keep the checkout alive, as its release is what is
    // being tested.
    std::weak_ptr<PaymentDetailsViewController> shown = checkout();
    auto model = checkout()->viewModel();
    // The moment the answer is handed to the checkout's streams, before they deliver it, the
    // host closes the checkout and lets it go.
    bool released = false;
    // Subscribed before the charge is sent, so the observer is in place when the answer comes.
    // Closing the checkout from inside the stream's own delivery is the tightest moment for losing
    // the answer.
    auto watch = model->payBySelectedCardResponse.subscribe([&](const std::shared_ptr<PaymentChargeResponse>&) {
        host->dismiss(false);
        released = true;
    });
    // Gives up the test's own hold on the view model. Keeping it would let the model outlive the
    // checkout and hide what happens when both are let go.
    model.reset();
    sendCharge();
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return released; }));
    drain();
    // The observer writes to locals of this test, so it is taken off the stream before they go out
    // of scope.
    watch.dispose();
    EXPECT_TRUE(shown.expired()) << "the checkout is gone before the answer's delivery";
    ASSERT_EQ(hostCharges().size(), 1u);
    EXPECT_EQ(hostCharges()[0]->merchantRefNumber, "ORDER-1001");
    EXPECT_TRUE(callbacks.errors.empty());
}
