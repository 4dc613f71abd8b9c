// A table's visible rows, its prefetching ahead of them, and scrolling to a row.
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/Window.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Serves as both data source and prefetch source. Each prefetch call is stored as its own entry,
// so a test can check how often the table asked as well as for which rows.
class Rows : public TableViewDataSource, public TableViewDataSourcePrefetching {
public:
    int count = 40;
    std::vector<std::vector<IndexPath>> prefetches;
    int numberOfRows(TableView&, int) override { return count; }
    std::shared_ptr<TableViewCell> cellForRow(TableView& t, IndexPath ip) override {
        // Dequeuing relies on a class being registered under "row", which Fixture does before it
        // sets the data source.
        auto cell = t.dequeueReusableCell("row", ip);
        cell->textLabel()->setText("Row " + std::to_string(ip.row));
        return cell;
    }
    void prefetchRows(TableView&, const std::vector<IndexPath>& rows) override { prefetches.push_back(rows); }
};

// Both ends are included: rows(5, 8) gives four index paths, all in section 0.
std::vector<IndexPath> rows(int from, int to) {
    std::vector<IndexPath> out;
    for (int r = from; r <= to; ++r) out.push_back(IndexPath{0, r});
    return out;
}

// Puts the table into a key window because inspect::scrollToRow is given no table and has to find
// it on screen. The window is a member so that it lives as long as the test.
struct Fixture {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
    std::shared_ptr<Rows> source = std::make_shared<Rows>();
    std::shared_ptr<TableView> table = std::make_shared<TableView>(Rect(0, 0, 375, 220), TableViewStyle::plain);
    Fixture() {
        auto controller = std::make_shared<ViewController>();
        controller->view()->addSubview(table);
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
        table->registerClass<TableViewCell>("row");
        // With rows 0 to 4 visible, a distance of 4 makes rows 5 to 8 the ones to prefetch.
        table->prefetchDistance = 4;
        table->setDataSource(source);
        table->setPrefetchDataSource(source);
        table->reloadData();
    }
};

} // namespace

TEST(TableView, ReportsTheRowsWithinItsHeightAndPrefetchesTheNextOnesOnce) {
    Fixture f;  // 44-point rows in 220 points: rows 0 to 4
    EXPECT_EQ(f.table->indexPathsForVisibleRows(), rows(0, 4));
    ASSERT_EQ(f.source->prefetches.size(), 1u);
    EXPECT_EQ(f.source->prefetches[0], rows(5, 8));

    // Scrolling two rows down brings rows 9 and 10 into the window; rows asked before are not asked again.
    f.table->setContentOffset(Point{0, 88});
    // 88 / 44 = 2, so the 220 visible points now hold rows 2 to 6. The four rows ahead are 7 to
    // 10, and leaving out 7 and 8, already asked for, gives 9 and 10.
    EXPECT_EQ(f.table->indexPathsForVisibleRows(), rows(2, 6));
    ASSERT_EQ(f.source->prefetches.size(), 2u);
    EXPECT_EQ(f.source->prefetches[1], rows(9, 10));
    f.table->setContentOffset(Point{0, 0});
    // Back at the top the rows ahead are 5 to 8 again, all asked for before, so no call is made,
    // not even one with an empty list.
    EXPECT_EQ(f.source->prefetches.size(), 2u);

    // A reload starts over.
    f.table->reloadData();
    EXPECT_EQ(f.source->prefetches.back(), rows(5, 8));
}

TEST(TableView, ScrollsToARowWithinItsContent) {
    Fixture f;
    ASSERT_TRUE(inspect::scrollToRow(IndexPath{0, 20}));
    EXPECT_EQ(f.table->contentOffset().y, 20 * 44);
    EXPECT_EQ(f.table->indexPathsForVisibleRows().front(), (IndexPath{0, 20}));
    EXPECT_EQ(f.source->prefetches.back(), rows(25, 28));

    // The last row cannot come to the top: the content ends first.
    ASSERT_TRUE(inspect::scrollToRow(IndexPath{0, 39}));
    // 40 * 44 - 220 = 1540 is the largest offset; row 39 at the top would need 39 * 44 = 1716.
    EXPECT_EQ(f.table->contentOffset().y, 40 * 44 - 220);
    EXPECT_EQ(f.table->indexPathsForVisibleRows().back(), (IndexPath{0, 39}));
    EXPECT_FALSE(inspect::scrollToRow(IndexPath{0, 40}));

    // From offset 1540, row 2 lies above the visible part, so the shortest way to show it ends
    // with its top edge, at 88, on the table's top edge.
    f.table->scrollToRow(IndexPath{0, 2}, TableScrollPosition::none, false);  // the least scroll that shows it
    EXPECT_EQ(f.table->contentOffset().y, 2 * 44);
}

TEST(TableView, ATableWithoutHeightShowsEveryRowAndPrefetchesNothing) {
    Fixture f;
    // The fixture's own reload has already recorded a prefetch, which would hide the result of the
    // one below.
    f.source->prefetches.clear();
    f.table->setFrame(Rect(0, 0, 375, 0));
    f.table->reloadData();
    EXPECT_EQ(f.table->indexPathsForVisibleRows().size(), 40u);
    EXPECT_TRUE(f.source->prefetches.empty());
}
