// A finger on the stand-in's views as on the platform the library was designed on: parent links
// made in a constructor hold, labels and images let touches through, a touch on a row selects it,
// rows are as tall as their cells, swipes move a list so that a finger reaches what lay beyond
// it, and a screen beneath a closed full-screen screen is told it appears again.
#include "platform/foundation/MainQueue.hpp"
#include "platform/inspect/Driver.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/inspect/TouchSweep.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Window.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

/// A header that builds its subviews in its constructor, as the library's header views do.
class BuiltInConstructor : public View {
public:
    // Built before the constructor's body runs, so the body can already add it.
    std::shared_ptr<Button> button = std::make_shared<Button>(Rect(10, 10, 100, 40));
    // No shared_ptr owns the header while this body runs, so a parent link that needed the owning
    // pointer could not be made here. The view must still end up linked once make_shared returns.
    BuiltInConstructor() : View(Rect(0, 100, 375, 60)) {
        auto base = std::make_shared<View>(Rect(0, 0, 375, 60));
        base->addSubview(button);
        addSubview(base);
    }
};

// A cell with its title at the top and a button near the bottom (80 to 110 of 120), so a test can
// touch the row and the button separately.
class TallCell : public TableViewCell {
public:
    std::shared_ptr<Label> title = std::make_shared<Label>(Rect(16, 10, 200, 20));
    std::shared_ptr<Button> plus = std::make_shared<Button>(Rect(300, 80, 40, 30));
    TallCell() {
        // This frame is the only source of the row's height: the table's delegate below gives
        // none.
        setFrame(Rect(0, 0, 375, 120));
        contentView()->addSubview(title);
        contentView()->addSubview(plus);
    }
};

// Serves as both data source and delegate of a table, and keeps the selected rows in the order
// they were touched.
class TallRows : public TableViewDataSource, public TableViewDelegate {
public:
    int count = 30;
    std::vector<IndexPath> selected;
    int numberOfRows(TableView&, int) override { return count; }
    std::shared_ptr<TableViewCell> cellForRow(TableView& t, IndexPath ip) override {
        // The cast holds because each test registers TallCell under "tall" before it calls
        // reloadData.
        auto cell = std::dynamic_pointer_cast<TallCell>(t.dequeueReusableCell("tall", ip));
        cell->title->setText("Row " + std::to_string(ip.row));
        cell->plus->accessibilityIdentifier = "plus-" + std::to_string(ip.row);
        return cell;
    }
    void didSelectRow(TableView&, IndexPath ip) override { selected.push_back(ip); }
};

// Records its appearance callbacks in order. The tests clear the root's list just before the step
// they look at, so that earlier calls do not count.
class WatchedScreen : public ViewController {
public:
    std::vector<std::string> calls;
    void viewWillAppear(bool) override { calls.push_back("willAppear"); }
    void viewDidAppear(bool) override { calls.push_back("didAppear"); }
    void viewWillDisappear(bool) override { calls.push_back("willDisappear"); }
    void viewDidDisappear(bool) override { calls.push_back("didDisappear"); }
};

class FingerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::shared_ptr<WatchedScreen> root = std::make_shared<WatchedScreen>();
};

// The point is in window coordinates, as touch expects: a button at (10, 110), 100 by 40, gives
// (60, 130).
Point fingerCentre(const View& v) {
    Rect r = inspect::visibleFrame(v);
    return Point{r.minX() + r.width() / 2, r.minY() + r.height() / 2};
}

TEST_F(FingerTest, SubviewsAddedInAConstructorAreLinkedAndTakeTouches) {
    auto header = std::make_shared<BuiltInConstructor>();
    int taps = 0;
    header->button->addAction(ControlEvent::touchUpInside, [&](const std::shared_ptr<Object>&) { ++taps; });
    root->view()->addSubview(header);

    // The window is found only if every link holds, from the button through the base view and the
    // header to the root's view.
    EXPECT_EQ(header->button->window(), window);
    ASSERT_TRUE(header->subviews().at(0)->superview());
    EXPECT_EQ(header->subviews().at(0)->superview(), header);
    // The header's y of 100 plus the button's own 10 gives 110; the base view adds nothing.
    EXPECT_EQ(header->button->frameInWindow(), Rect(10, 110, 100, 40));
    EXPECT_EQ(inspect::touch(fingerCentre(*header->button)), header->button);
    EXPECT_EQ(taps, 1);

    // A subview outliving its parent keeps no link to it.
    auto orphan = header->subviews().at(0);
    // The root's view and this variable are the header's owners here. Once both let go it must be
    // destroyed, so the link from child to parent may not own it.
    header->removeFromSuperview();
    header.reset();
    EXPECT_FALSE(orphan->superview());
    EXPECT_FALSE(orphan->window());
}

TEST_F(FingerTest, LabelsAndImagesLetATouchThroughUnlessEnabled) {
    auto button = std::make_shared<Button>(Rect(0, 200, 375, 80));
    auto label = std::make_shared<Label>(Rect(20, 10, 200, 30));
    auto image = std::make_shared<ImageView>(Rect(240, 10, 30, 30));
    button->addSubview(label);
    button->addSubview(image);
    int taps = 0;
    button->addAction(ControlEvent::touchUpInside, [&](const std::shared_ptr<Object>&) { ++taps; });
    root->view()->addSubview(button);

    // touch returns the view that took the touch: the button, although the label lies over it at
    // that point.
    EXPECT_EQ(inspect::touch(fingerCentre(*label)), button);
    EXPECT_EQ(inspect::touch(fingerCentre(*image)), button);
    EXPECT_EQ(taps, 2);
    label->userInteractionEnabled = true;
    EXPECT_EQ(inspect::touch(fingerCentre(*label)), label);
}

TEST_F(FingerTest, RowsAreAsTallAsTheirCellsAndATouchOnOneSelectsIt) {
    auto rows = std::make_shared<TallRows>();
    auto table = std::make_shared<TableView>(Rect(0, 100, 375, 400), TableViewStyle::plain);
    table->registerClass<TallCell>("tall");
    table->setDataSource(rows);
    table->setDelegate(rows);
    root->view()->addSubview(table);
    table->reloadData();

    // The row's rectangle is in the table's content, not the window: row 0 takes 0 to 120, and the
    // table's own y of 100 is not added.
    EXPECT_EQ(table->rectForRow({0, 1}), Rect(0, 120, 375, 120));
    auto first = std::dynamic_pointer_cast<TallCell>(table->cellForRow({0, 0}));
    // The label lets the touch through to the content view, which has no action of its own, so the
    // row is selected.
    EXPECT_EQ(inspect::touch(fingerCentre(*first->title)), first->contentView());
    EXPECT_EQ(rows->selected, (std::vector<IndexPath>{{0, 0}}));
    // The lower part of a card reaches its button, not the row.
    int plus = 0;
    first->plus->addAction(ControlEvent::touchUpInside, [&](const std::shared_ptr<Object>&) { ++plus; });
    inspect::touch(fingerCentre(*first->plus));
    EXPECT_EQ(plus, 1);
    // Still the one selection from the title: the button's touch added none.
    EXPECT_EQ(rows->selected.size(), 1u);
}

TEST_F(FingerTest, SwipesMoveAListWithinItsContentSoThatAFingerReachesEveryRow) {
    auto rows = std::make_shared<TallRows>();
    auto table = std::make_shared<TableView>(Rect(0, 100, 375, 400), TableViewStyle::plain);
    table->registerClass<TallCell>("tall");
    table->setDataSource(rows);
    table->setDelegate(rows);
    root->view()->addSubview(table);
    table->reloadData();

    inspect::Driver driver;
    // The table hands out this cell although row 20 starts at 20 * 120 = 2400, far below the 400
    // on show; it is kept for scrollIntoView.
    auto far = std::dynamic_pointer_cast<TallCell>(table->cellForRow({0, 20}));
    EXPECT_FALSE(driver.perform("touch Row 20")) << "beyond the visible area, a finger reaches nothing";
    EXPECT_TRUE(rows->selected.empty());

    EXPECT_TRUE(driver.perform("swipe up on Row 0"));
    // A swipe moves 300 of the visible 400, so the last 100 stay on show and no row is passed over
    // unseen.
    EXPECT_EQ(table->contentOffset().y, 300);
    EXPECT_TRUE(driver.perform("swipe down"));
    EXPECT_EQ(table->contentOffset().y, 0);
    EXPECT_FALSE(driver.perform("swipe down")) << "nothing above the first row";
    EXPECT_FALSE(driver.perform("swipe sideways"));

    EXPECT_TRUE(inspect::scrollIntoView(far));
    EXPECT_TRUE(driver.perform("touch Row 20"));
    EXPECT_EQ(rows->selected, (std::vector<IndexPath>{{0, 20}}));
    // Ends because a swipe that cannot move the list any further returns false.
    while (driver.perform("swipe up")) {
    }
    // The offset stops at the content's height less the visible height: 3600 - 400 = 3200.
    EXPECT_EQ(table->contentOffset().y, 30 * 120 - 400) << "the last row ends at the bottom edge";
}

TEST_F(FingerTest, TheSweepTouchesEveryTargetAndNamesWhatATouchMissed) {
    auto screen = std::make_shared<WatchedScreen>();
    root->present(screen, false);
    auto live = std::make_shared<Button>(Rect(0, 100, 100, 40));
    live->accessibilityIdentifier = "live";
    live->addAction(ControlEvent::touchUpInside, [](const std::shared_ptr<Object>&) {});
    auto dead = std::make_shared<Button>(Rect(0, 200, 100, 40));
    dead->accessibilityIdentifier = "dead";
    auto covered = std::make_shared<Button>(Rect(0, 300, 100, 40));
    covered->accessibilityIdentifier = "covered";
    covered->addAction(ControlEvent::touchUpInside, [](const std::shared_ptr<Object>&) {});
    auto cover = std::make_shared<View>(Rect(0, 280, 375, 100));
    cover->accessibilityIdentifier = "cover";
    auto disabled = std::make_shared<Button>(Rect(0, 400, 100, 40));
    disabled->setEnabled(false);
    // Later subviews lie over earlier ones, so cover, added after covered, takes the touches meant
    // for it: it spans 280 to 380, the button 300 to 340.
    for (auto& v : std::vector<std::shared_ptr<View>>{live, dead, covered, cover, disabled}) screen->view()->addSubview(v);

    auto targets = inspect::touchTargets();
    std::vector<std::string> names;
    for (auto& t : targets) names.push_back(t.name);
    // A button without an action and one that is covered are still targets, so the sweep can
    // report them; the plain view and the disabled button are not.
    EXPECT_EQ(names, (std::vector<std::string>{"live", "dead", "covered"}));
    EXPECT_TRUE(inspect::touchAndCheck(targets[0]).reached);
    EXPECT_EQ(inspect::touchAndCheck(targets[1]).detail, "it has no action");
    auto missed = inspect::touchAndCheck(targets[2]);
    EXPECT_FALSE(missed.reached);
    // The centre of covered, at (0, 300) and 100 by 40, is (50, 320).
    EXPECT_EQ(missed.detail, "the touch at (50, 320) went to cover, and its action did not run");
}

TEST_F(FingerTest, AScreenBeneathAClosedFullScreenScreenIsToldItAppearsAgain) {
    auto covering = std::make_shared<WatchedScreen>();
    root->calls.clear();
    root->present(covering, true);
    // The transition is animated, so the queue's clock has to move before its closing callbacks
    // arrive.
    MainQueue::shared().advance(1);
    EXPECT_EQ(root->calls, (std::vector<std::string>{"willDisappear", "didDisappear"}));

    root->calls.clear();
    covering->dismiss(true);
    // willAppear comes within the dismiss call itself; didAppear waits for the animation.
    EXPECT_EQ(root->calls, (std::vector<std::string>{"willAppear"}));
    MainQueue::shared().advance(1);
    EXPECT_EQ(root->calls, (std::vector<std::string>{"willAppear", "didAppear"}));
    // This list was never cleared, so it holds the whole life of the screen, from its presentation
    // to its dismissal.
    EXPECT_EQ(covering->calls, (std::vector<std::string>{"willAppear", "didAppear", "willDisappear", "didDisappear"}));
}

TEST_F(FingerTest, APopUpOverTheScreenLeavesItsAppearanceAlone) {
    // With both styles the screen beneath stays in place, so it gets no callback at all, unlike
    // under the default style in the test above.
    for (auto style : {ModalPresentationStyle::overFullScreen, ModalPresentationStyle::overCurrentContext}) {
        auto popUp = std::make_shared<WatchedScreen>();
        popUp->modalPresentationStyle = style;
        root->calls.clear();
        root->present(popUp, false);
        popUp->dismiss(false);
        MainQueue::shared().advance(1);
        EXPECT_TRUE(root->calls.empty());
        // The pop-up itself still gets its four callbacks, two for appearing and two for
        // disappearing.
        EXPECT_EQ(popUp->calls.size(), 4u);
    }
}

} // namespace
