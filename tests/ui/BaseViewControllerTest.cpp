/*
 * These tests drive the shared behaviour of library screens through a simulated window: what
 * counts as modal, where back and pop-to-root lead, who guards the swipe back, how alerts report,
 * and which launch an event belongs to. Each test builds its own controller hierarchy, mostly
 * beneath the fixture's root or window, acts on it, and then reads the resulting state.
 * Presentations skip animation, and where a transition or queued work has to finish first, the
 * test lets the fixture run it before checking. Alerts are fetched back as the root's presented
 * controller, so one must be closed before the next is shown.
 */
#include "UiFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/NavigationController.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/TabBarController.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

using platform::NavigationController;
using platform::ViewController;
using vorek::BaseViewController;
using vorek::isModal;

namespace {
// Screen overrides nothing, so each expectation on it is met by the base class itself.
class Screen : public BaseViewController {
public:
    int disabledGestureOnAppear = 0;
};
} // namespace

class BaseViewControllerTest : public UiFixture {};

// Three hierarchies are built in turn, and the stages depend on each other: the second one is
// presented from the first screen of the first.
TEST_F(BaseViewControllerTest, IsModalFollowsItsRulesInOrder) {
    // Neither a navigation controller nor a presenter.
    EXPECT_TRUE(isModal(*std::make_shared<Screen>()));
    // First screen of a navigation controller that is the window's root: not modal.
    auto first = std::make_shared<Screen>();
    auto nav = NavigationController::create(first);
    // The navigation controller becomes the window's root, so nothing has presented it. That is
    // the difference from the presented one below, whose first screen is modal.
    window->setRootViewController(nav);
    EXPECT_FALSE(isModal(*first));

    // A presented navigation controller: its first screen is modal, a pushed one is not.
    auto presentedFirst = std::make_shared<Screen>();
    auto presentedNav = NavigationController::create(presentedFirst);
    first->present(presentedNav, false);
    EXPECT_TRUE(isModal(*presentedFirst));
    auto pushed = std::make_shared<Screen>();
    // The pushed screen shares its navigation controller with presentedFirst, yet the answer
    // differs. Being inside a presented stack is therefore not enough; the screen must also be the
    // first of that stack.
    presentedNav->pushViewController(pushed, false);
    EXPECT_FALSE(isModal(*pushed));

    // A tab inside a tab-bar controller presented by a tab-bar controller.
    auto w2 = std::make_shared<platform::Window>();
    // A second window keeps this hierarchy apart from the one above, which still has its own
    // presentation open.
    auto tabsRoot = std::make_shared<platform::TabBarController>();
    w2->setRootViewController(tabsRoot);
    auto tabs = std::make_shared<platform::TabBarController>();
    auto tabScreen = std::make_shared<Screen>();
    auto tabNav = NavigationController::create(tabScreen);
    tabs->setViewControllers({tabNav});
    // Here tabNav itself is not what was presented; the tab-bar controller around it is. The
    // screen must still count as modal, so the rule has to look beyond the nearest navigation
    // controller.
    tabsRoot->present(tabs, false);
    EXPECT_TRUE(isModal(*tabScreen));
}

// The same action gives two results depending on stack depth: with two screens it pops one and
// keeps the presentation, with one screen left it dismisses the whole stack.
TEST_F(BaseViewControllerTest, BackPopsAPushedScreenOfAPresentedStackAndDismissesItsFirst) {
    auto first = std::make_shared<Screen>();
    auto nav = NavigationController::create(first);
    root->present(nav, false);
    auto second = std::make_shared<Screen>();
    nav->pushViewController(second, false);
    second->backButtonAction();
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    // The stack must still be presented after the pop; a back action that dismissed at once would
    // fail here even if the count were right.
    EXPECT_EQ(root->presentedViewController(), nav);

    // Only the first screen is left now, so there is nothing to pop and the presentation itself
    // has to go.
    first->backButtonAction();
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(BaseViewControllerTest, BackEndsTextEntryFirst) {
    auto screen = std::make_shared<Screen>();
    root->present(screen, false);
    auto field = std::make_shared<platform::TextField>(platform::Rect(0, 100, 200, 30));
    screen->view()->addSubview(field);
    field->typeText("abc");
    // This guards the last check: if typing had not started an edit, the field would be found not
    // editing whatever the back action did.
    ASSERT_TRUE(field->isEditing());
    screen->backButtonAction();
    // No queue is run in between, so editing must end within the back action itself.
    EXPECT_FALSE(field->isEditing());
}

// The chain is root, a, b, and the call is made on b at its end. One call must clear both levels,
// so the root ends with nothing presented.
TEST_F(BaseViewControllerTest, PopToRootClosesEveryPresentedScreenAtOnceAndNothingOutsideAWindow) {
    auto a = std::make_shared<Screen>();
    auto b = std::make_shared<Screen>();
    root->present(a, false);
    a->present(b, false);
    b->popToRootController();
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_FALSE(b->isBeingPresented());

    auto loose = std::make_shared<Screen>();
    loose->popToRootController();  // no window: nothing happens
    // Something is presented again so that the second call on the loose screen has a hierarchy it
    // could wrongly close. Without a window of its own it must leave that alone.
    root->present(a, false);
    loose->popToRootController();
    EXPECT_EQ(root->presentedViewController(), a);
}

// The delegate follows the depth of the stack: one screen, and that screen is the delegate and
// refuses the pop gesture; two screens, and there is no delegate, so the swipe works; back to one,
// and the first screen takes over again.
TEST_F(BaseViewControllerTest, TheOnlyScreenOfAStackGuardsTheSwipeBackAndDeeperScreensDoNot) {
    auto first = std::make_shared<Screen>();
    auto nav = NavigationController::create(first);
    window->setRootViewController(nav);
    auto gesture = nav->interactivePopGestureRecognizer();
    // The cast turns the screen pointer into a pointer to its delegate interface, so both sides of
    // the comparison refer to the same base part of the object.
    EXPECT_EQ(gesture->delegate().get(), static_cast<platform::GestureRecognizerDelegate*>(first.get()));
    EXPECT_FALSE(first->gestureRecognizerShouldBegin(*gesture));

    auto second = std::make_shared<Screen>();
    nav->pushViewController(second, false);
    EXPECT_FALSE(gesture->hasDelegate());
    EXPECT_TRUE(nav->swipeBack());
    EXPECT_EQ(nav->topViewController(), first);
    EXPECT_EQ(gesture->delegate().get(), static_cast<platform::GestureRecognizerDelegate*>(first.get()));

    // The recogniser is switched off by hand, so that the check after the push proves that showing
    // a deeper screen turns it on again.
    gesture->setEnabled(false);
    nav->pushViewController(second, false);
    EXPECT_TRUE(gesture->isEnabled());
    // A recogniser that is not the pop gesture may always begin.
    platform::GestureRecognizer other;
    EXPECT_TRUE(first->gestureRecognizerShouldBegin(other));
}

TEST_F(BaseViewControllerTest, ShowAlertReportsTheTappedIndexOnlyAndDefaultsItsTitle) {
    std::vector<int> taps;
    // No title is given in the request, which is what makes the default title checked below
    // appear.
    root->showAlert({.message = "Pay now?", .options = {"No", "Yes"}, .completion = [&](int i) { taps.push_back(i); }});
    auto alert = std::dynamic_pointer_cast<platform::AlertController>(root->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "MyVorek");
    EXPECT_EQ(alert->preferredStyle(), platform::AlertStyle::alert);
    EXPECT_TRUE(platform::inspect::tap("Yes"));
    // "Yes" is the second option, so its index is 1. Comparing the whole list also proves that the
    // completion ran exactly once.
    EXPECT_EQ(taps, std::vector<int>{1});
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(BaseViewControllerTest, TextFieldAlertTrimsTheTextAndTakesSecureEntryWhenAsked) {
    // Each row gives the typed text and what the completion must receive: "  12 34 \n" loses its
    // ends but keeps the inner blank, giving "12 34". The last row splits its literal after \xA0
    // because a hex escape takes in every hex digit that follows, so the 456 would otherwise
    // become part of it.
    struct Case {
        std::string typed;
        std::string reported;
    };
    // No-break and ideographic spaces, as a phone keyboard may insert them, count as white space too.
    for (const auto& c : {Case{"   ", ""}, Case{"  12 34 \n", "12 34"}, Case{"123", "123"},
                          Case{"\xC2\xA0" "456\xE3\x80\x80", "456"}}) {
        // This starts empty for each row, so a completion that never runs is caught by the
        // assertion before the value is read.
        std::optional<std::pair<int, std::string>> got;
        root->showAlertWithTextField({.message = "CVV",
                                      .placeHolder = "CVV",
                                      .keyBoardType = platform::KeyboardType::numberPad,
                                      .isSecureTextEntry = true,
                                      .options = {"Cancel", "Pay"},
                                      .completion = [&](int i, std::string t) { got = {i, t}; }});
        auto alert = std::dynamic_pointer_cast<platform::AlertController>(root->presentedViewController());
        ASSERT_TRUE(alert);
        // The default title of this alert differs from that of showAlert, so the two must not be
        // merged into one default.
        EXPECT_EQ(alert->alertTitle(), "Mirtal's Cafe");
        ASSERT_EQ(alert->textFields().size(), 1u);
        EXPECT_TRUE(alert->textFields()[0]->isSecureTextEntry);
        EXPECT_EQ(alert->textFields()[0]->keyboardType, platform::KeyboardType::numberPad);
        ASSERT_TRUE(platform::inspect::type("CVV", c.typed));
        EXPECT_TRUE(platform::inspect::tap("Pay"));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->first, 1);
        EXPECT_EQ(got->second, c.reported);
    }
}

// The second action opens the settings page and the first one, the cancel action, opens nothing.
// The list of opened URLs belongs to the shared application, so the exact count holds only if it
// is empty when the test starts.
TEST_F(BaseViewControllerTest, LocationPromptOpensTheSettingsPage) {
    root->showLocationPermissionAlert("Location", "Allow location access");
    auto alert = std::dynamic_pointer_cast<platform::AlertController>(root->presentedViewController());
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->style(), platform::AlertActionStyle::cancel);
    EXPECT_TRUE(alert->tapAction(1));
    ASSERT_EQ(platform::Application::shared().openedURLs().size(), 1u);
    EXPECT_EQ(platform::Application::shared().openedURLs()[0], platform::Application::openSettingsURLString);

    root->showLocationPermissionAlert("Location", "Allow");
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::AlertController>(root->presentedViewController())->tapAction(0));
    // The count stays at the one URL from the first prompt, which shows that cancelling added
    // none.
    EXPECT_EQ(platform::Application::shared().openedURLs().size(), 1u);
}

TEST_F(BaseViewControllerTest, StatusBarIsDarkContent) {
    EXPECT_EQ(root->preferredStatusBarStyle(), platform::StatusBarStyle::darkContent);
}

// Every event a library screen receives works for its launch: a touch on its button, typing in its
// field, its alert's button, and what those queue. A host screen's events work for no launch.
TEST_F(BaseViewControllerTest, EveryEventOfAScreenAndWhatItQueuesWorksForItsLaunch) {
    // The host is a plain view controller rather than a library screen, and it is given no route,
    // so it stands for the app around the library.
    auto host = std::make_shared<ViewController>();
    window->setRootViewController(host);
    auto route = vorek::HostRoute::begin(nullptr, nullptr);
    auto screen = std::make_shared<Screen>();
    screen->hostRoute = route;
    host->present(screen, false);
    settle();

    std::vector<std::string> owners;
    // This records who owns the work at the moment it is called. Any owner other than this route's
    // run, not just a missing one, is written down as "none".
    auto note = [&] { owners.push_back(vorek::LaunchRun::owner() == route->run().get() ? "launch" : "none"); };
    auto button = std::make_shared<platform::Button>();
    button->setTitle("Pay");
    button->setFrame(platform::Rect(0, 100, 200, 44));
    button->addAction(platform::ControlEvent::touchUpInside, [&](const auto&) {
        note();
        // The note is queued as well as taken directly, so that ownership is also tested after the
        // touch handler has returned. The closure refers to locals of this test, so the queue must
        // run before the test ends.
        platform::MainQueue::shared().async(note);
    });
    auto field = std::make_shared<platform::TextField>();
    field->accessibilityIdentifier = "entry";
    field->setFrame(platform::Rect(0, 200, 200, 44));
    field->addAction(platform::ControlEvent::editingChanged, [&](const auto&) { note(); });
    screen->view()->addSubview(button);
    screen->view()->addSubview(field);

    ASSERT_TRUE(platform::inspect::tap("Pay"));
    turn();
    ASSERT_TRUE(platform::inspect::type("entry", "7"));
    vorek::AlertRequest alert;
    alert.options = {"OK"};
    alert.completion = [&](int) { note(); };
    screen->showAlert(alert);
    settle();
    ASSERT_TRUE(platform::inspect::tap("OK"));
    // The four entries are, in order, the touch, the work it queued, the single typed character
    // and the alert's button.
    EXPECT_EQ(owners, (std::vector<std::string>{"launch", "launch", "launch", "launch"}));

    // The host's own screen: its button works for no launch.
    screen->dismiss(false);
    settle();
    // The earlier entries are dropped so that the host's button alone fills the list.
    owners.clear();
    auto hostButton = std::make_shared<platform::Button>();
    hostButton->setTitle("Order again");
    hostButton->setFrame(platform::Rect(0, 100, 200, 44));
    hostButton->addAction(platform::ControlEvent::touchUpInside, [&](const auto&) { note(); });
    host->view()->addSubview(hostButton);
    ASSERT_TRUE(platform::inspect::tap("Order again"));
    EXPECT_EQ(owners, (std::vector<std::string>{"none"}));
}
