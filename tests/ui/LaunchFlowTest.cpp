// The entry operations and the customer-input screen, driven as a host and a person would.
#include "LaunchFixture.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/widgets/Toast.hpp"
#include "sdk/checkout/PaymentDetailsViewController.hpp"
#include "tests/support/QuietCheckout.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/launch/CustomerInputViewController.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

using namespace vorek;

namespace {
// The scene identifier that withCheckout and withoutCheckout both use, so the two act on the same
// entry of the merchant storyboard.
const std::string kCheckout = "PaymentDetailsViewController";

// Copies the messages of the toasts still active in the window. An earlier toast can still be in
// the list when the next one appears, so a test that provokes several reads the last entry for the
// newest.
std::vector<std::string> toastTexts(platform::Window& window) {
    std::vector<std::string> texts;
    for (const auto& toast : platform::Toast::activeToasts(window)) texts.push_back(toast->message());
    return texts;
}
} // namespace

class LaunchFlowTest : public LaunchFixture {
protected:
    // Puts a QuietCheckout behind the checkout's identifier. Call it before the step that opens
    // the checkout: the launch itself, or the tap on Continue when the customer-input screen comes
    // first.
    void withCheckout() { provideScene<testsupport::QuietCheckout>(StoryBoard::merchant, kCheckout); }
    /// The checkout's scene taken out of the bundle's storyboard for this test.
    void withoutCheckout() { platform::Storyboard::overrideScene(StoryBoard::merchant, kCheckout, std::nullopt); }
    // The cast gives null both when nothing is presented and when some other screen is, so one
    // ASSERT_TRUE covers both cases. The argument is the screen that does the presenting: root for
    // a direct launch, the customer-input screen when that was shown first.
    std::shared_ptr<PaymentDetailsViewController> presentedCheckout(const std::shared_ptr<platform::ViewController>& over) {
        return std::dynamic_pointer_cast<PaymentDetailsViewController>(over->presentedViewController());
    }
};

TEST_F(LaunchFlowTest, SkippedCustomerInputPresentsTheCheckoutAndCompletesOnce) {
    withCheckout();
    HostCallbacks log;
    auto p = parameters(launchModel(true), log);
    p.isAnimating = false;  // still animated
    p.customViewController = std::make_shared<platform::ViewController>();  // ignored
    p.customViewNib = "HostNib";
    helper()->launchAnonymousSDK(p);

    // Read without a settle: the presentation starts inside the launch call, so root already knows
    // its presented controller.
    auto checkout = presentedCheckout(root);
    ASSERT_TRUE(checkout);
    EXPECT_FALSE(checkout->avlMode);
    EXPECT_TRUE(checkout->anonymousMode);
    // Called as soon as the presentation has started, before its animation ends.
    ASSERT_EQ(log.completions.size(), 1u);
    EXPECT_EQ(log.completions[0], VorekSDKStatusCode::success);
    EXPECT_EQ(rawValue(*log.completions[0]), 200);
    // Lets the animation run to its end. The total of 1 afterwards shows that the end of the
    // animation adds no second completion and no other callback.
    settle();
    EXPECT_EQ(log.total(), 1u);

    // Results published afterwards reach the host once, on the main queue, unchanged.
    helper()->success.onNext(std::any(std::string("merchant")));
    // A result without a value is still an event. The host gets it as an empty any, so two sends
    // give two entries.
    helper()->success.onNext(std::any());
    // Publishing only queues the delivery. Nothing may arrive before turn() gives the main queue
    // its chance to run.
    EXPECT_TRUE(log.successes.empty());
    turn();
    ASSERT_EQ(log.successes.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(log.successes[0]), "merchant");
    EXPECT_FALSE(log.successes[1].has_value());
}

TEST_F(LaunchFlowTest, AvlNeverShowsTheCustomerInputScreen) {
    withCheckout();
    HostCallbacks log;
    // The model asks for customer input (skip is false), which would hold an anonymous launch on
    // the input screen. The AVL launch goes straight to the checkout all the same.
    helper()->launchAVL(parameters(launchModel(false), log));
    auto checkout = presentedCheckout(root);
    ASSERT_TRUE(checkout);
    EXPECT_TRUE(checkout->avlMode);
    EXPECT_FALSE(checkout->anonymousMode);
    EXPECT_EQ(log.completions.size(), 1u);
}

TEST_F(LaunchFlowTest, CustomerInputRequiresBothTextsAndWritesThemIntoTheHostsCustomer) {
    withCheckout();
    HostCallbacks log;
    auto model = launchModel(false);
    // Holds the very customer object the model was given, so the reads below tell whether the
    // screen writes into the host's object or into some copy.
    auto hostCustomer = model->customer();
    helper()->launchAnonymousSDK(parameters(model, log));
    settle();
    auto input = std::dynamic_pointer_cast<CustomerInputViewController>(root->presentedViewController());
    ASSERT_TRUE(input);
    // While the input screen waits, it is the base controller, and the checkout is later presented
    // over it. A launch that goes directly to the checkout leaves root in that place.
    EXPECT_EQ(helper()->baseController(), input);
    EXPECT_EQ(log.total(), 0u);

    // Both fields are empty here, yet only one toast appears: the email is checked first and its
    // absence ends the attempt.
    ASSERT_TRUE(platform::inspect::tap("Continue"));
    EXPECT_EQ(toastTexts(*window), std::vector<std::string>{"Please enter email"});
    ASSERT_TRUE(platform::inspect::type("Email address", "mona@example.com"));
    ASSERT_TRUE(platform::inspect::tap("Continue"));
    // The email toast may still be active, so only the newest text is compared.
    EXPECT_EQ(toastTexts(*window).back(), "Please enter mobile number");
    EXPECT_FALSE(hostCustomer->customerEmail().has_value());  // nothing written yet
    EXPECT_FALSE(input->presentedViewController());

    // Spaces count as text and are stored as typed.
    ASSERT_TRUE(platform::inspect::type("Mobile number", " 0101 "));
    ASSERT_TRUE(platform::inspect::tap("Continue"));
    EXPECT_EQ(hostCustomer->customerEmail(), "mona@example.com");
    EXPECT_EQ(hostCustomer->customerMobile(), " 0101 ");
    auto checkout = presentedCheckout(input);
    ASSERT_TRUE(checkout);  // over the customer-input screen, which stays beneath
    EXPECT_TRUE(checkout->anonymousMode);
    EXPECT_EQ(root->presentedViewController(), input);
    EXPECT_EQ(log.completions.size(), 1u);
    EXPECT_TRUE(log.preCompletions.empty());
}

TEST_F(LaunchFlowTest, CustomerInputWithoutACustomerStillOpensTheCheckout) {
    withCheckout();
    HostCallbacks log;
    auto model = launchModel(false);
    // With no customer in the model the typed texts have nowhere to go. Confirming must still open
    // the checkout, and the last check shows that no customer is created to hold them.
    model->setCustomer(nullptr);
    helper()->launchAnonymousSDK(parameters(model, log));
    settle();
    platform::inspect::type("Email address", "a@b.example");
    platform::inspect::type("Mobile number", "010");
    platform::inspect::tap("Continue");
    EXPECT_TRUE(presentedCheckout(root->presentedViewController()));
    EXPECT_EQ(log.completions.size(), 1u);
    EXPECT_EQ(SDKInitializeModel::shared()->customer, nullptr);
}

TEST_F(LaunchFlowTest, CancelClosesEverythingWithoutACallback) {
    HostCallbacks log;
    helper()->launchAnonymousSDK(parameters(launchModel(false), log));
    settle();
    ASSERT_TRUE(root->presentedViewController());
    ASSERT_TRUE(platform::inspect::tap("Cancel"));
    settle();
    EXPECT_FALSE(root->presentedViewController());
    // The error is sent after the cancel. A launch subscribes to the streams only once the
    // customer confirms, so this one has no listener and the total stays 0.
    helper()->error.onNext(VorekError::make(1, "late"));
    turn();
    EXPECT_EQ(log.total(), 0u);
}

TEST_F(LaunchFlowTest, MissingCheckoutSceneReports204AndStillConnectsTheErrorStream) {
    withoutCheckout();
    HostCallbacks log;
    helper()->launchAnonymousSDK(parameters(launchModel(true), log));
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_TRUE(log.completions.empty());
    // The report comes within the launch call, before any turn of the queue, and it takes the
    // place of the completion rather than adding to it.
    ASSERT_EQ(log.preCompletions.size(), 1u);
    EXPECT_EQ(log.preCompletions[0]->errorCode(), 204);
    EXPECT_EQ(log.preCompletions[0]->message(), "Requested Controller Not Found");
    EXPECT_FALSE(log.preCompletions[0]->networkError().has_value());

    // The failed opening has still subscribed the host's error callback, so an error published
    // later reaches the host unchanged after one turn.
    auto failure = VorekError::make(102, "Response could not be parsed");
    helper()->error.onNext(failure);
    turn();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], failure);
}

TEST_F(LaunchFlowTest, AbsentLaunchModelOrMissingInputSceneGoesOnLikeAMissingCheckout) {
    withoutCheckout();
    HostCallbacks absent;
    // Without a model there is no flag to ask for the input screen, so the launch goes on to the
    // checkout step and reports its missing scene.
    helper()->launchAnonymousSDK(parameters(nullptr, absent));
    ASSERT_EQ(absent.preCompletions.size(), 1u);  // went to the (missing) checkout
    EXPECT_EQ(absent.preCompletions[0]->errorCode(), 204);

    // The checkout's override from the top of the test is still in force, so both scenes are now
    // absent. A missing input screen falls through to the checkout step, and the host gets one
    // report, not two.
    platform::Storyboard::overrideScene(StoryBoard::merchant, "CustomerInputViewController", std::nullopt);
    HostCallbacks noInput;
    helper()->launchAnonymousSDK(parameters(launchModel(false), noInput));
    EXPECT_FALSE(root->presentedViewController());
    ASSERT_EQ(noInput.preCompletions.size(), 1u);
    EXPECT_EQ(noInput.preCompletions[0]->message(), "Requested Controller Not Found");
}

TEST_F(LaunchFlowTest, ALaunchReleasesTheCallbacksOfEarlierLaunches) {
    withoutCheckout();
    HostCallbacks first, second, third;
    // AVL launches with a missing checkout end at once but still subscribe to the error stream, so
    // each of these two becomes the listener in turn without occupying root.
    helper()->launchAVL(parameters(launchModel(true), first));
    helper()->launchAVL(parameters(launchModel(true), second));
    // An event belongs to the launch listening when it is sent, also when the next launch comes
    // before its delivery.
    helper()->error.onNext(VorekError::make(1, "a"));
    helper()->launchAnonymousSDK(parameters(launchModel(false), third));  // waits on the customer
    // Sent while nobody listens: the third launch has released the second's callbacks and has not
    // subscribed its own. Error 2 therefore reaches none of the three, and the second keeps its
    // single error 1.
    helper()->error.onNext(VorekError::make(2, "b"));
    turn();
    EXPECT_TRUE(first.errors.empty());
    ASSERT_EQ(second.errors.size(), 1u);
    EXPECT_EQ(second.errors[0]->errorCode(), 1);
    EXPECT_TRUE(third.errors.empty());  // not subscribed before confirming

    settle();
    platform::inspect::type("Email address", "a@b.example");
    platform::inspect::type("Mobile number", "010");
    platform::inspect::tap("Continue");
    platform::inspect::tap("Continue");  // the checkout is missing, the screen stays: each tap reported
    EXPECT_EQ(third.preCompletions.size(), 2u);
    // Continue ran the opening step twice, yet error 3 arrives once. Subscribing again has to
    // replace the earlier subscription, since adding to it would deliver the error twice.
    helper()->error.onNext(VorekError::make(3, "c"));
    turn();
    ASSERT_EQ(third.errors.size(), 1u);
    EXPECT_EQ(third.errors[0]->errorCode(), 3);
}

TEST_F(LaunchFlowTest, LaunchSetsThemeConfigurationAndRunState) {
    auto config = VorekSDKConfigurationManager::shared();
    // Gives the shared configuration an address first, so that the check below can tell a replaced
    // value from one that was merely never set.
    config->loadConfigurations(std::string("http://passed.test/"));
    HostCallbacks log;
    auto p = parameters(launchModel(true), log);
    // The fixture fills in a loopback address; clearing it makes this a launch without a base URL
    // of its own.
    p.baseURL = std::nullopt;
    p.appLanguage = std::string("ar-eg");
    p.enable3Ds = true;
    p.isMock = true;
    ThemeStyle::Colors colors;
    colors.theme = platform::Color::white();
    p.themeStyle = std::make_shared<ThemeStyle>(colors);
    helper()->launchAVL(p);
    // The launch's absent base URL replaces the one given before: the list's address serves.
    EXPECT_EQ(config->getServerAddress(), "http://127.0.0.1:8080/");
    EXPECT_EQ(config->getAppLanguage(), "ar-eg");
    EXPECT_EQ(config->currency, "EGP");
    EXPECT_TRUE(config->enable3Ds);
    EXPECT_TRUE(SDKInitializeModel::shared()->isMock);
    EXPECT_EQ(ThemeManager::shared()->themeStyle(), p.themeStyle);
    EXPECT_EQ(helper()->baseController(), root);
}

TEST_F(LaunchFlowTest, CustomerInputTakesTheHeaderColourOfTheRunsStyle) {
    HostCallbacks log;
    auto styled = launchModel(false);
    // Only one key is given, so decoding must accept a style whose other values are absent. FF,
    // 00, 00 in the text become 255, 0, 0 in the colours compared below.
    auto style = platform::coding::decode<Style>(platform::Json{{"headerColorHex", "#FF0000"}});
    ASSERT_TRUE(style);
    styled->setStyle(*style);
    helper()->launchAnonymousSDK(parameters(styled, log));
    auto input = std::dynamic_pointer_cast<CustomerInputViewController>(root->presentedViewController());
    ASSERT_TRUE(input);
    // The outlets exist only once the view is loaded, and no turn has run since the launch.
    // Without this call the lock() results could be null.
    input->loadViewIfNeeded();
    EXPECT_EQ(input->headerView.lock()->backgroundColor(), platform::Color::rgb(255, 0, 0));
    EXPECT_EQ(input->loginBtn.lock()->backgroundColor(), platform::Color::rgb(255, 0, 0));
    EXPECT_EQ(input->loginLabel.lock()->textColor, platform::Color::rgb(255, 0, 0));

    // The first screen has to be fully gone before root can present the second launch's screen;
    // the settles finish its opening and its closing.
    settle();
    platform::inspect::tap("Cancel");
    settle();
    auto plain = launchModel(false);
    plain->setStyle(std::nullopt);
    helper()->launchAnonymousSDK(parameters(plain, log));
    input = std::dynamic_pointer_cast<CustomerInputViewController>(root->presentedViewController());
    ASSERT_TRUE(input);
    input->loadViewIfNeeded();
    // Without a style the header gets no colour and the label is black, so nothing of the red from
    // the previous launch is carried over.
    EXPECT_FALSE(input->headerView.lock()->backgroundColor().has_value());
    EXPECT_EQ(input->loginLabel.lock()->textColor, platform::Color::black());
}
