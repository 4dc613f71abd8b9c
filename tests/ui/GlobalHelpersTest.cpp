/*
 * Checks the shared screen helpers: toasts, the loader, lookups of bundled files and images, and
 * two list views that offer their content's size as their own. The toast test moves the main
 * queue's clock by hand, so its steps depend on the time already advanced. The view tests need no
 * window: they change the content and compare the intrinsic size and the count of invalidations
 * before and after.
 */
#include "UiFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/widgets/ProgressHUD.hpp"
#include "platform/widgets/Toast.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/IntrinsicTableView.hpp"

using namespace vorek;

class GlobalHelpersTest : public UiFixture {};

TEST_F(GlobalHelpersTest, ToastsShowOnTheFirstWindowTogetherForThreeSecondsAndHideOnTap) {
    auto second = std::make_shared<platform::Window>();
    second->makeKeyAndVisible();  // the key window is not the first one
    showToastWithMessage(std::nullopt);
    showToastWithMessage(std::string());
    EXPECT_TRUE(platform::Toast::activeToasts(*window).empty());
    // Only missing and empty texts are dropped. A single space is not trimmed and gives a toast.
    showToastWithMessage(std::string(" "));
    showToastWithMessage(std::string("Saved"));
    auto toasts = platform::Toast::activeToasts(*window);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_TRUE(platform::Toast::activeToasts(*second).empty());
    auto frame = toasts[1]->frame();
    // The toast's lower edge sits 10 points above the bottom safe area, and the next check centres
    // it horizontally.
    EXPECT_EQ(frame.maxY(), window->bounds().height() - window->windowSafeAreaInsets().bottom - 10);
    EXPECT_DOUBLE_EQ(frame.minX() + frame.width() / 2, window->bounds().width() / 2);

    // The tap removes "Saved" without any time passing. The blank toast remains and is used to
    // measure the duration: still there at 3.0 seconds, gone at 3.3.
    platform::Toast::tap(toasts[1]);
    EXPECT_EQ(platform::Toast::activeToasts(*window).size(), 1u);
    platform::MainQueue::shared().advance(3.0);
    EXPECT_EQ(platform::Toast::activeToasts(*window).size(), 1u);  // fade-in plus three seconds
    platform::MainQueue::shared().advance(0.3);
    EXPECT_TRUE(platform::Toast::activeToasts(*window).empty());
}

TEST_F(GlobalHelpersTest, LoaderIsSharedAndShowsAndHidesTheHud) {
    EXPECT_EQ(appLoader(), appLoader());
    // The mask type is shared state of the HUD and shows in the rendering, so it is set here and
    // not assumed.
    platform::ProgressHUD::setDefaultMaskType(platform::ProgressHUD::MaskType::black);
    appLoader()->showLoader();
    EXPECT_TRUE(platform::ProgressHUD::isVisible());
    EXPECT_NE(platform::inspect::render().find("hud (masked)"), std::string::npos);
    appLoader()->dismissLoader();
    EXPECT_FALSE(platform::ProgressHUD::isVisible());
}

TEST_F(GlobalHelpersTest, BundleResourcesByNameWithoutExtension) {
    EXPECT_FALSE(loadJsonDataFromFile("NoSuchFile"));
    EXPECT_FALSE(loadJsonDataFromFile("Main"));  // exists only as a storyboard, not as JSON
    EXPECT_EQ(ImageClass::getImage("no-such-image"), nullptr);
    auto image = ImageClass::getImage("ic_delete");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (platform::Size{64, 64}));
}

namespace {
// The count can be changed between reloads; the table sees a new value after reloadData.
class Rows : public platform::TableViewDataSource {
public:
    int count = 0;
    int numberOfRows(platform::TableView&, int) override { return count; }
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView&, platform::IndexPath) override {
        return std::make_shared<platform::TableViewCell>();
    }
};
} // namespace

TEST(IntrinsicTableView, ReportsItsContentAndInvalidatesOnEverySizeAndReload) {
    IntrinsicTableView table(platform::Rect(0, 0, 320, 100), platform::TableViewStyle::plain);
    auto rows = std::make_shared<Rows>();
    rows->count = 3;
    table.rowHeight = 100;
    table.setDataSource(rows);
    table.reloadData();
    // Three rows of 100 make 300, although the frame is only 100 high: the size follows the
    // content.
    EXPECT_EQ(table.intrinsicContentSize(), (platform::Size{320, 300}));
    int before = table.intrinsicContentSizeInvalidationCount();
    // The same size again still invalidates once; the table does not compare it with the old one.
    table.setContentSize({320, 300});
    EXPECT_EQ(table.intrinsicContentSizeInvalidationCount(), before + 1);

    rows->count = 2;
    table.rowHeight = 44;
    before = table.intrinsicContentSizeInvalidationCount();
    table.reloadData();
    // Asks for at least one invalidation, leaving open how many a reload causes. Two rows of 44
    // then give 88.
    EXPECT_GT(table.intrinsicContentSizeInvalidationCount(), before);
    EXPECT_EQ(table.intrinsicContentSize().height, 88);
}

TEST(SelfSizingCollectionView, InvalidatesOnlyWhenTheHeightChanges) {
    SelfSizingCollectionView view(platform::Rect(0, 0, 320, 100), platform::FlowLayout{});
    view.layoutIfNeeded();
    // Sets the starting height to 100, so the next call changes only the width.
    view.setContentSize({320, 100});
    int before = view.intrinsicContentSizeInvalidationCount();
    view.setContentSize({400, 100});
    EXPECT_EQ(view.intrinsicContentSizeInvalidationCount(), before);
    view.setContentSize({400, 120});
    EXPECT_EQ(view.intrinsicContentSizeInvalidationCount(), before + 1);
    // No intrinsic width is offered, so the width is left to the surrounding layout.
    EXPECT_EQ(view.intrinsicContentSize(), (platform::Size{platform::NoIntrinsicMetric, 120}));
}
