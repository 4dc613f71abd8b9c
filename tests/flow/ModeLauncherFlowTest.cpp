// The mode launcher's shipping branch for a customer without an account, against the loopback
// gateway's seeded merchants ("Nile Bakery" ships, "Delta Books" does not).
#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "platform/uikit/Window.hpp"
#include "sdk/address/AddAddressViewController.hpp"
#include "sdk/checkout/PaymentDetailsViewController.hpp"
#include "tests/support/QuietCheckout.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "tests/support/SimulatorFixture.hpp"
#include "tests/ui/LaunchFixture.hpp"

using namespace vorek;

namespace {
const std::string kNile = "1tSa6uxz2nRbgY+b+cZGyA==";
const std::string kDelta = "7KqRmT2vX9pLw3zN";
} // namespace

class ModeLauncherFlowTest : public testsupport::SimulatorTest {
protected:
    void SetUp() override {
        SimulatorTest::SetUp();
        // The root controller sits in a visible key window, and the tests read what the launcher
        // presented from it.
        window = std::make_shared<platform::Window>();
        root = std::make_shared<BaseViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    // Starts the address-shipping mode for the given merchant. An empty baseURL stands for the
    // simulator; only the failure test passes another address.
    void ship(const std::string& merchantCode, HostCallbacks& log, const std::string& baseURL = "") {
        auto p = testsupport::hostParameters(root, hostLaunchModel(true, merchantCode), log,
                                baseURL.empty() ? sim().baseURL() : baseURL);
        FrameworkHelper::shared()->showController(SDKMode::addressShipping, p);
    }
    // Returns after the first callback of whatever kind, so the tests check which one it was. A
    // failed ASSERT leaves only this helper, and the test carries on. The drain lets callbacks
    // already queued arrive before the counts are read.
    static void waitForCallback(const HostCallbacks& log) {
        ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return log.total() > 0; }, 20));
        platform::MainQueue::shared().drain();
    }
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<BaseViewController> root;
};

TEST_F(ModeLauncherFlowTest, MerchantWithoutShippingGoesStraightToTheCheckout) {
    // The ordinary checkout reports to the host by itself, as the next test shows; with the quiet
    // one the total of a single callback belongs to the launcher alone.
    provideScene<testsupport::QuietCheckout>(StoryBoard::merchant, ViewControllerIdentifier::paymentDetails);
    HostCallbacks log;
    ship(kDelta, log);
    EXPECT_EQ(log.total(), 0u);  // only once the merchant's answer is in
    EXPECT_FALSE(root->presentedViewController());
    waitForCallback(log);
    // The cast gives null for any other controller, so the next check covers both that something
    // was presented and that it is the checkout.
    auto checkout = std::dynamic_pointer_cast<PaymentDetailsViewController>(root->presentedViewController());
    ASSERT_TRUE(checkout);
    EXPECT_FALSE(checkout->avlMode);
    EXPECT_FALSE(checkout->anonymousMode);
    ASSERT_EQ(log.completions.size(), 1u);
    EXPECT_EQ(log.completions[0], VorekSDKStatusCode::success);
    EXPECT_EQ(log.total(), 1u);
}

TEST_F(ModeLauncherFlowTest, TheCheckoutPublishesItsEmptyMerchantRecordToTheListeningHostBeforeTheMerchant) {
    HostCallbacks log;
    ship(kDelta, log);
    waitForCallback(log);
    // The first wait may end with the completion alone, so this one holds on until both merchant
    // records are in.
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return log.successes.size() >= 2; }, 20));
    platform::MainQueue::shared().drain();
    ASSERT_EQ(log.completions.size(), 1u);
    ASSERT_EQ(log.successes.size(), 2u);
    // The pointer form of any_cast returns null for another type instead of throwing; the check
    // below therefore tests the cast and the record inside it.
    auto first = std::any_cast<std::shared_ptr<Merchant>>(&log.successes[0]);
    auto second = std::any_cast<std::shared_ptr<Merchant>>(&log.successes[1]);
    ASSERT_TRUE(first && *first && second && *second);
    EXPECT_FALSE((*first)->paymentMethods) << "the record the checkout starts with";
    EXPECT_FALSE((*first)->merchantData);
    EXPECT_TRUE((*second)->paymentMethods) << "the merchant that arrived";
    EXPECT_TRUE(log.errors.empty());
    // The checkout is dismissed and the queue moved on inside the test, while the window and the
    // simulator still exist.
    root->dismiss(false);
    platform::MainQueue::shared().advance(1.0);
}

TEST_F(ModeLauncherFlowTest, ShippingMerchantGetsTheAnonymousAddressFormOr204) {
    HostCallbacks noForm;
    // With nullopt the storyboard has no address form to offer. The launcher then reports 204
    // through the pre-completion callback and sends no completion.
    platform::Storyboard::overrideScene(StoryBoard::address, ViewControllerIdentifier::addAddress, std::nullopt);
    ship(kNile, noForm);
    waitForCallback(noForm);
    ASSERT_EQ(noForm.preCompletions.size(), 1u);
    EXPECT_EQ(noForm.preCompletions[0]->errorCode(), 204);
    EXPECT_TRUE(noForm.completions.empty());

    // Makes the form available again for a second launch, with a fresh log so that its counts
    // start from zero.
    provideScene<AddAddressViewController>(StoryBoard::address, ViewControllerIdentifier::addAddress);
    HostCallbacks log;
    ship(kNile, log);
    waitForCallback(log);
    auto form = std::dynamic_pointer_cast<AddAddressViewController>(root->presentedViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->controllerType, ControllerType::shippingAddressAnonymous);
    EXPECT_EQ(log.completions.size(), 1u);
}

TEST_F(ModeLauncherFlowTest, FailedMerchantRequestGoesToErrorBlockOnce) {
    HostCallbacks log;
    // Nothing listens on the closed port, so the merchant request fails before there is any
    // answer.
    ship(kNile, log, "http://127.0.0.1:" + std::to_string(testsupport::closedPort()) + "/");
    waitForCallback(log);
    ASSERT_EQ(log.errors.size(), 1u);
    // Only the presence of a code is checked, as its value depends on how the connection failed.
    EXPECT_TRUE(log.errors[0]->errorCode().has_value());
    EXPECT_TRUE(log.completions.empty());
    EXPECT_TRUE(log.preCompletions.empty());
    EXPECT_FALSE(root->presentedViewController());
}
