// The mode launcher: the standard opening, the host's own controller, and the account check.
#include "LaunchFixture.hpp"

#include "platform/uikit/Storyboard.hpp"

#include "sdk/address/AddAddressViewController.hpp"
#include "sdk/address/AddressListViewController.hpp"
#include "sdk/address/NearbyAddressViewController.hpp"
#include "sdk/card_manager/screens/AddCardViewController.hpp"
#include "sdk/cart/screens/CartDetailsViewController.hpp"
#include "sdk/checkout/PaymentDetailsViewController.hpp"
#include "tests/support/QuietCheckout.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"

using namespace vorek;

namespace {
/// A customer with an account: mobile, password and token given.
std::shared_ptr<VorekLaunchModel> accountModel() {
    // The base model knows the customer by name only. The three values added here are the ones the
    // account check asks of a customer, so a test can take away one and know which absence is
    // reported.
    auto model = hostLaunchModel(true);
    model->customer()->setCustomerMobile("01012345678");
    model->customer()->setPassword("pw");
    model->customer()->setToken("tok");
    return model;
}
} // namespace

class ModeLauncherTest : public LaunchFixture {
protected:
    // Runs one launch in the given mode. A null custom controller means the standard opening from
    // the storyboard; otherwise the launch carries the host's own screen.
    void show(SDKMode mode, std::shared_ptr<VorekLaunchModel> model, HostCallbacks& log,
              std::shared_ptr<platform::ViewController> custom = nullptr) {
        auto p = parameters(std::move(model), log);
        p.customViewController = std::move(custom);
        helper()->showController(mode, p);
    }
    // Gives the message only when exactly one report has come. None or several give a text that no
    // expected message equals, so a comparison fails legibly instead of reading past the list. A
    // report without a message gives an empty string.
    static std::string preText(const HostCallbacks& log) {
        return log.preCompletions.size() == 1 ? log.preCompletions[0]->message().value_or("") : "<none or several>";
    }
};

TEST_F(ModeLauncherTest, HostControllerReplacesTheScreenSilentlyExceptForTheCart) {
    HostCallbacks log;
    auto custom = std::make_shared<platform::ViewController>();
    show(SDKMode::addCard, hostLaunchModel(true), log, custom);
    EXPECT_EQ(root->presentedViewController(), custom);
    EXPECT_EQ(log.total(), 0u);
    // The host's screen brought no completion, but the streams are connected, so a published
    // result still arrives after a turn.
    helper()->success.onNext(std::any(1));  // subscribed all the same
    turn();
    EXPECT_EQ(log.successes.size(), 1u);

    // The first settle finishes the opening and the second the dismissal. Root must be free again,
    // or the next launch would have nowhere to present its screen.
    settle();
    root->dismiss(false);
    settle();
    provideScene<CartDetailsViewController>(StoryBoard::cartDetails, ViewControllerIdentifier::cartDetails);
    HostCallbacks cart;
    // The same host controller is passed again, but the cart mode opens its own scene and reports
    // a completion as a standard opening does.
    show(SDKMode::cartDetails, hostLaunchModel(true), cart, custom);
    EXPECT_TRUE(std::dynamic_pointer_cast<CartDetailsViewController>(root->presentedViewController()));
    EXPECT_EQ(cart.completions.size(), 1u);
}

TEST_F(ModeLauncherTest, StandardOpeningSetsWhatTheModeNeedsOrReports204) {
    HostCallbacks missing;
    platform::Storyboard::overrideScene(StoryBoard::cardDetails, ViewControllerIdentifier::savedCards, std::nullopt);
    show(SDKMode::savedCards, hostLaunchModel(true), missing);
    EXPECT_EQ(preText(missing), "Requested Controller Not Found");
    EXPECT_EQ(missing.preCompletions[0]->errorCode(), 204);

    provideScene<testsupport::QuietCheckout>(StoryBoard::merchant, ViewControllerIdentifier::paymentDetails);
    HostCallbacks checkoutLog;
    show(SDKMode::choosePaymentMethod, hostLaunchModel(true), checkoutLog);
    auto checkout = std::dynamic_pointer_cast<PaymentDetailsViewController>(root->presentedViewController());
    ASSERT_TRUE(checkout);
    // This mode opens the checkout with both flags off, whereas the AVL and anonymous launches
    // each turn one of them on.
    EXPECT_FALSE(checkout->avlMode);
    EXPECT_FALSE(checkout->anonymousMode);
    EXPECT_EQ(checkoutLog.completions.size(), 1u);

    settle();
    root->dismiss(false);
    settle();
    provideScene<AddAddressViewController>(StoryBoard::address, ViewControllerIdentifier::addAddress);
    HostCallbacks formLog;
    show(SDKMode::addAddress, hostLaunchModel(true), formLog);
    auto form = std::dynamic_pointer_cast<AddAddressViewController>(root->presentedViewController());
    ASSERT_TRUE(form);
    // The form is opened here for a customer known by name only, and it must be told so through
    // its mode.
    EXPECT_EQ(form->mode, AddAddressMode::anonymousCustomer);
}

TEST_F(ModeLauncherTest, AccountCheckNamesTheFirstMissingValue) {
    // Both scenes are made available, so a screen that does not appear was held back by the
    // account check and not by a missing scene.
    provideScene<AddressListViewController>(StoryBoard::address, ViewControllerIdentifier::addressManager);
    provideScene<NearbyAddressViewController>(StoryBoard::address, ViewControllerIdentifier::nearbyAddresses);
    // One way of spoiling a complete account: change edits a fresh model, and text is the one
    // report expected for it.
    struct Case {
        const char* name;
        SDKMode mode;
        std::function<void(VorekLaunchModel&)> change;
        const char* text;
    };
    // With no customer at all, mobile, password and token are absent together and the mobile is
    // named, which puts it before the other two. The cases also spread over three modes, so the
    // check must be shared by them.
    const Case cases[] = {
        {"no password", SDKMode::selectAddress, [](auto& m) { m.customer()->setPassword(std::nullopt); },
         "Paramter missing: Customer Password"},
        // The empty token fails the check; the report names the first empty value.
        {"empty mobile and token", SDKMode::addressManager,
         [](auto& m) { m.customer()->setCustomerMobile(""); m.customer()->setToken(""); },
         "Paramter missing: Customer mobile"},
        {"no merchant", SDKMode::listAddresses, [](auto& m) { m.setMerchant(nullptr); }, "Paramter missing: Merchant Code"},
        {"no token", SDKMode::addressManager, [](auto& m) { m.customer()->setToken(std::nullopt); },
         "Paramter missing: Token"},
        {"no customer", SDKMode::selectAddress, [](auto& m) { m.setCustomer(nullptr); },
         "Paramter missing: Customer mobile"},
    };
    // Each case starts from a new complete model, so one change cannot leak into the next. No case
    // presents anything, which is why the loop needs no dismissal between launches.
    for (const auto& c : cases) {
        auto model = accountModel();
        c.change(*model);
        HostCallbacks log;
        show(c.mode, model, log);
        EXPECT_EQ(preText(log), c.text) << c.name;
        // A failed check is told from a missing scene by its code: 203 here, 204 there. at(0)
        // throws when no report came, where plain indexing would read outside the list.
        EXPECT_EQ(log.preCompletions.at(0)->errorCode(), 203) << c.name;
        EXPECT_TRUE(log.completions.empty()) << c.name;
        EXPECT_FALSE(root->presentedViewController()) << c.name;
    }
}

TEST_F(ModeLauncherTest, AccountScreensOpenWhenTheCheckPasses) {
    HostCallbacks noScene;
    // The account is complete, so the launch gets past the check and fails only on the absent
    // scene. The message is then the one for a missing controller, not for a missing value.
    platform::Storyboard::overrideScene(StoryBoard::address, ViewControllerIdentifier::addressManager, std::nullopt);
    show(SDKMode::addressManager, accountModel(), noScene);
    EXPECT_EQ(preText(noScene), "Requested Controller Not Found");

    provideScene<NearbyAddressViewController>(StoryBoard::address, ViewControllerIdentifier::nearbyAddresses);
    HostCallbacks list;
    show(SDKMode::listAddresses, accountModel(), list);
    auto chooser = std::dynamic_pointer_cast<NearbyAddressViewController>(root->presentedViewController());
    ASSERT_TRUE(chooser);
    // Listing leaves the chooser's mode unset. Selecting, further down, opens the same scene with
    // the callBack mode, so the mode is the difference between the two launches.
    EXPECT_FALSE(chooser->mode.has_value());
    EXPECT_EQ(list.completions.size(), 1u);
    settle();
    root->dismiss(false);
    settle();

    HostCallbacks select;
    show(SDKMode::selectAddress, accountModel(), select);
    chooser = std::dynamic_pointer_cast<NearbyAddressViewController>(root->presentedViewController());
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->mode, NearbyAddressViewController::ProceedMode::callBack);
    settle();
    root->dismiss(false);
    settle();

    // The host's own controller after the check: presented, no callback.
    HostCallbacks custom;
    // A plain view controller is enough for listing, since no mode has to be set on it.
    auto hostScreen = std::make_shared<platform::ViewController>();
    show(SDKMode::listAddresses, accountModel(), custom, hostScreen);
    EXPECT_EQ(root->presentedViewController(), hostScreen);
    EXPECT_EQ(custom.total(), 0u);
}

TEST_F(ModeLauncherTest, SelectAddressUsesOnlyAHostChooser) {
    HostCallbacks other;
    // A plain view controller has no chooser mode to set, so it is refused with a report and the
    // standard scene is not opened in its place.
    show(SDKMode::selectAddress, accountModel(), other, std::make_shared<platform::ViewController>());
    EXPECT_EQ(preText(other), "Requested Controller Not Found");
    EXPECT_FALSE(root->presentedViewController());

    HostCallbacks own;
    // A controller of the chooser's own class is accepted. The launch sets its mode to callBack
    // and reports a completion, unlike the silent replacement in the listing mode.
    auto hostChooser = std::make_shared<NearbyAddressViewController>();
    show(SDKMode::selectAddress, accountModel(), own, hostChooser);
    EXPECT_EQ(root->presentedViewController(), hostChooser);
    EXPECT_EQ(hostChooser->mode, NearbyAddressViewController::ProceedMode::callBack);
    EXPECT_EQ(own.completions.size(), 1u);
}

TEST_F(ModeLauncherTest, AddressShippingWithATokenOpensTheChooserForTheCheckout) {
    // Without the chooser's scene nothing is presented, so the host's chooser below is the only one.
    HostCallbacks noScene;
    platform::Storyboard::overrideScene(StoryBoard::address, ViewControllerIdentifier::nearbyAddresses, std::nullopt);
    show(SDKMode::addressShipping, accountModel(), noScene);
    EXPECT_EQ(preText(noScene), "Requested Controller Not Found");
    EXPECT_FALSE(root->presentedViewController());

    // Mobile and token stay, so the launch still takes the account path. The missing password then
    // stops it, even though the host supplies a suitable chooser.
    auto withoutPassword = accountModel();
    withoutPassword->customer()->setPassword(std::nullopt);
    HostCallbacks missing;
    show(SDKMode::addressShipping, withoutPassword, missing, std::make_shared<NearbyAddressViewController>());
    EXPECT_EQ(preText(missing), "Paramter missing: Customer Password");
    EXPECT_FALSE(root->presentedViewController());

    HostCallbacks log;
    auto hostChooser = std::make_shared<NearbyAddressViewController>();
    show(SDKMode::addressShipping, accountModel(), log, hostChooser);
    EXPECT_EQ(root->presentedViewController(), hostChooser);
    // The same chooser class as for selecting, but here it is told to go on to the payment details
    // instead of calling back.
    EXPECT_EQ(hostChooser->mode, NearbyAddressViewController::ProceedMode::proceedToPaymentDetails);
    EXPECT_EQ(log.completions.size(), 1u);
}
