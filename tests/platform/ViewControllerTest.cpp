/*
 * Checks the life of view controllers: presenting and dismissing, being held by navigation and tab
 * containers, and being built by class name. Recording controllers write their appearance
 * callbacks into one shared log, so a test can compare the order across several controllers.
 * Animated transitions finish on MainQueue's clock, which the test advances by hand, while those
 * without animation complete within the call. The last part builds objects through the registry, a
 * nib and a storyboard and checks when awakeFromNib reaches them.
 */
#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/NavigationController.hpp"
#include "platform/uikit/Nib.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "platform/uikit/TabBarController.hpp"
#include "platform/uikit/Window.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// The callbacks write through the log pointer without checking it, so it must be set before the
// view loads or appears; make() does this.
class Recording : public ViewController {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void viewDidLoad() override { log->push_back(name + " load"); }
    void viewWillAppear(bool) override { log->push_back(name + " will appear"); }
    void viewDidAppear(bool) override { log->push_back(name + " did appear"); }
    void viewDidDisappear(bool) override { log->push_back(name + " did disappear"); }
};
std::shared_ptr<Recording> make(std::vector<std::string>& log, std::string name) {
    auto c = std::make_shared<Recording>();
    // The controller only borrows the log. Each test declares its log before its controllers, so
    // the log is destroyed after those local pointers.
    c->log = &log;
    c->name = std::move(name);
    return c;
}
} // namespace

TEST(ViewController, AnimatedPresentationCompletesOnTheClockAndADismissalClosesTheChainAbove) {
    std::vector<std::string> log;
    auto window = std::make_shared<Window>();
    auto root = make(log, "root");
    window->setRootViewController(root);
    auto a = make(log, "a");
    auto b = make(log, "b");
    bool presented = false;
    root->present(a, true, [&] { presented = true; });
    // The link to the presented controller is there at once; only the completion waits for the
    // clock.
    EXPECT_EQ(root->presentedViewController(), a);
    EXPECT_FALSE(presented);
    MainQueue::shared().advance(ViewController::transitionDuration);
    EXPECT_TRUE(presented);
    a->present(b, false);
    // Root still presents a, so this call must change nothing: b remains on top, presented by a.
    root->present(make(log, "refused"), false);  // already presenting
    EXPECT_EQ(b->presentingViewController(), a);

    // Drops the load and appearance entries made so far, leaving only what the dismissal causes.
    log.clear();
    bool dismissed = false;
    // Called on root, at the bottom of the chain, this closes both a and b. The log shows them
    // leaving from the top down, between root's two appearance callbacks.
    root->dismiss(false, [&] { dismissed = true; });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(a->presentingViewController(), nullptr);
    // The root, covered by the full-screen chain, comes back into view.
    EXPECT_EQ(log, (std::vector<std::string>{"root will appear", "b did disappear", "a did disappear", "root did appear"}));
}

TEST(ViewController, PresentingFromOutsideAWindowIsRefused) {
    std::vector<std::string> log;
    auto loose = make(log, "loose");
    loose->present(make(log, "x"), false);
    EXPECT_EQ(loose->presentedViewController(), nullptr);
}

TEST(Storyboard, MissingOrReplacedScenesYieldNothingOfTheAskedClass) {
    // Makes the name "PlainScene" stand for a class, so the storyboard can build it. "NoSuchClass"
    // is deliberately left without one.
    ClassRegistry::shared().overrideClass<ViewController>("PlainScene");
    Storyboard board("Test", {{"Plain", "PlainScene"}, {"Ghost", "NoSuchClass"}});
    EXPECT_NE(board.instantiate<ViewController>("Plain"), nullptr);
    // Three ways to get null: the scene names an unknown class, the scene is not listed, or the
    // object built is not of the class asked for.
    EXPECT_EQ(board.instantiate<ViewController>("Ghost"), nullptr);
    EXPECT_EQ(board.instantiate<ViewController>("Absent"), nullptr);
    EXPECT_EQ(board.instantiate<Window>("Plain"), nullptr);
    // The override is found by storyboard and scene name, so it also reaches the board created
    // before it; nullopt makes the scene yield nothing.
    Storyboard::overrideScene("Test", "Plain", std::nullopt);
    EXPECT_EQ(board.instantiate<ViewController>("Plain"), nullptr);
}

TEST(Containers, HandingBackTheirOwnListKeepsEveryController) {
    std::vector<std::string> log;
    auto a = make(log, "a");
    auto b = make(log, "b");
    auto nav = NavigationController::create(a);
    nav->pushViewController(b, false);
    // The list handed in is the one the container already holds, so replacing it must neither lose
    // a controller nor leave one detached from its container.
    nav->setViewControllers(nav->viewControllers(), false);
    EXPECT_EQ(nav->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{a, b}));
    EXPECT_EQ(b->navigationController(), nav);

    auto c = make(log, "c");
    auto d = make(log, "d");
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({c, d});
    tabs->setViewControllers(tabs->viewControllers());
    EXPECT_EQ(tabs->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{c, d}));
    EXPECT_EQ(d->tabBarController(), tabs);
}

namespace {
// sharedAs can only succeed once a shared_ptr owns the object, so the flag tells whether
// awakeFromNib ran after ownership was set up rather than during construction.
class Wired : public View {
public:
    int awakenings = 0;
    bool ownedWhenAwoken = false;
    void awakeFromNib() override {
        ++awakenings;
        ownedWhenAwoken = sharedAs<Wired>() != nullptr;
    }
};
class WiredScreen : public ViewController {
public:
    bool ownedWhenAwoken = false;
    void awakeFromNib() override { ownedWhenAwoken = sharedAs<WiredScreen>() != nullptr; }
};
} // namespace
// Makes both classes available by name; the strings "Wired" and "WiredScreen" used below must
// match these.
PLATFORM_REGISTER_CLASS(Wired)
PLATFORM_REGISTER_CLASS(WiredScreen)

TEST(ViewController, EveryObjectBuiltFromANibAStoryboardOrTheRegistryIsAwokenOnceAlreadyOwned) {
    auto fromRegistry = std::dynamic_pointer_cast<Wired>(ClassRegistry::shared().make("Wired"));
    ASSERT_TRUE(fromRegistry);
    EXPECT_EQ(fromRegistry->awakenings, 1);
    EXPECT_TRUE(fromRegistry->ownedWhenAwoken);

    auto objects = Nib("Panel", {"Wired"}).instantiate();
    ASSERT_EQ(objects.size(), 1u);
    auto fromNib = std::dynamic_pointer_cast<Wired>(objects[0]);
    EXPECT_EQ(fromNib->awakenings, 1);
    EXPECT_TRUE(fromNib->ownedWhenAwoken);

    auto board = std::make_shared<Storyboard>("Main", std::map<std::string, std::string>{{"screen", "WiredScreen"}});
    auto screen = board->instantiate<WiredScreen>("screen");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->ownedWhenAwoken);

    EXPECT_EQ(std::make_shared<Wired>()->awakenings, 0);  // made in code: not awoken
}
