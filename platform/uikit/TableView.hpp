#pragma once
// A table: sections of rows from a data source, heights and headers from a delegate, cells made
// from registered nibs or classes and reused. Headless, every row's cell is made and laid out at
// each reload; the content size is the sum of the header, row and footer heights. The visible
// rows are those within the table's height from its content offset (every row for a table
// without a height); after a reload and after each scroll the table asks its prefetch data
// source for the rows just past the visible ones.
#include "platform/uikit/CellReuse.hpp"
#include "platform/uikit/IndexPath.hpp"
#include "platform/uikit/Nib.hpp"
#include "platform/uikit/ScrollView.hpp"
#include "platform/uikit/TableViewCell.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {


class TableView;
enum class TableViewStyle { plain, grouped };
enum class CellEditingStyle { none, deleteStyle, insert };

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRows(TableView&, int section) = 0;
    virtual std::shared_ptr<TableViewCell> cellForRow(TableView&, IndexPath indexPath) = 0;
    virtual std::optional<std::string> titleForHeader(TableView&, int section) {
        (void)section;
        return std::nullopt;
    }
    /// Whether the row can be edited (swiped to delete); no row can by default.
    virtual bool canEditRow(TableView&, IndexPath indexPath) {
        (void)indexPath;
        return false;
    }
    virtual void commitEditing(TableView&, CellEditingStyle style, IndexPath indexPath) {
        (void)style;
        (void)indexPath;
    }
};

class TableViewDataSourcePrefetching {
public:
    virtual ~TableViewDataSourcePrefetching() = default;
    /// The rows will soon be shown: load what they need. Each row is asked once per reload.
    virtual void prefetchRows(TableView&, const std::vector<IndexPath>& indexPaths) = 0;
};

enum class TableScrollPosition { none, top, middle, bottom };

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    /// The row's height; `TableView::automaticDimension` leaves it to the table.
    virtual double heightForRow(TableView&, IndexPath indexPath);
    virtual std::shared_ptr<View> viewForHeader(TableView&, int section) {
        (void)section;
        return nullptr;
    }
    virtual double heightForHeader(TableView&, int section);
    virtual std::shared_ptr<View> viewForFooter(TableView&, int section) {
        (void)section;
        return nullptr;
    }
    virtual double heightForFooter(TableView&, int section);
    virtual void didSelectRow(TableView&, IndexPath indexPath) { (void)indexPath; }
    virtual void didDeselectRow(TableView&, IndexPath indexPath) { (void)indexPath; }
    virtual CellEditingStyle editingStyleForRow(TableView&, IndexPath indexPath) {
        (void)indexPath;
        return CellEditingStyle::deleteStyle;
    }
};

class TableView : public ScrollView {
public:
    static constexpr double automaticDimension = -1.0;

    TableView() : TableView(Rect(), TableViewStyle::plain) {}
    TableView(Rect frame, TableViewStyle style) : ScrollView(frame), style_(style) {}

    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<TableViewDataSource> d) { dataSource_ = std::move(d); }
    std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TableViewDelegate> d) { delegate_ = std::move(d); }
    TableViewStyle style() const { return style_; }
    std::shared_ptr<TableViewDataSourcePrefetching> prefetchDataSource() const { return prefetchDataSource_.lock(); }
    void setPrefetchDataSource(std::weak_ptr<TableViewDataSourcePrefetching> d) { prefetchDataSource_ = std::move(d); }
    /// How many rows past the last visible one are prefetched.
    int prefetchDistance = 10;

    /// Rows are as tall as their cells ask (`TableViewCell::preferredHeight`) unless set.
    double rowHeight = automaticDimension;
    double estimatedRowHeight = 44;
    double sectionHeaderHeight = 28;
    double sectionFooterHeight = 0;
    std::shared_ptr<View> tableHeaderView;
    std::shared_ptr<View> tableFooterView;
    bool allowsSelection = true;

    /// Cells for `identifier` come from `nib` (its first top-level object).
    void registerNib(const std::shared_ptr<Nib>& nib, const std::string& identifier);
    /// Cells for `identifier` come from `make`.
    void registerCell(std::function<std::shared_ptr<TableViewCell>()> make, const std::string& identifier);
    template <class Cell>
    void registerClass(const std::string& identifier) {
        registerCell([] { return std::make_shared<Cell>(); }, identifier);
    }
    /// A reused or new cell for `identifier`; null (with a console line) when nothing is registered for it.
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier, IndexPath indexPath);

    /// Asks the data source again for every section and row and lays them out.
    virtual void reloadData();
    /// Together: ask every row's height again, keeping the cells, and lay the rows out anew (a cell
    /// whose content changed size grows or shrinks with it).
    void beginUpdates() {}
    void endUpdates();
    int numberOfSections() const { return static_cast<int>(sections_.size()); }
    int numberOfRows(int section) const;
    /// The cell shown for the row, null when there is none.
    std::shared_ptr<TableViewCell> cellForRow(IndexPath indexPath) const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
    std::shared_ptr<View> headerView(int section) const;
    std::optional<std::string> headerTitle(int section) const;
    double headerHeight(int section) const;
    Rect rectForRow(IndexPath indexPath) const;
    /// The rows whose cells lie (partly) within the table's height from its content offset, in order;
    /// every row when the table has no height.
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    /// Scrolls so that the row shows at `position` (none: the least scroll that shows it), within the content.
    void scrollToRow(IndexPath indexPath, TableScrollPosition position, bool animated);
    void setContentOffset(Point offset) override;

    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
    /// Selects without telling the delegate.
    void selectRow(std::optional<IndexPath> indexPath, bool animated);
    void deselectRow(IndexPath indexPath, bool animated);

    // What a person does.
    /// Taps the row: it is selected and the delegate told. Returns whether the row exists.
    bool tapRow(IndexPath indexPath);
    /// The row a person tapped last (kept through reloads), if any.
    std::optional<IndexPath> lastTappedRow() const { return lastTapped_; }
    /// How many taps people made on rows or items so far.
    int rowTapCount() const { return tapCount_; }
    /// Swipes the row and confirms delete: the data source commits the deletion when it can edit it.
    bool swipeToDelete(IndexPath indexPath);

    void layoutSubviews() override;

private:
    struct Section {
        std::optional<std::string> title;
        std::shared_ptr<View> header;
        std::shared_ptr<View> footer;
        double headerHeight = 0;
        double footerHeight = 0;
        std::vector<std::shared_ptr<TableViewCell>> cells;
        std::vector<double> rowHeights;
    };
    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> delegate_;
    std::weak_ptr<TableViewDataSourcePrefetching> prefetchDataSource_;
    std::vector<IndexPath> prefetched_;
    bool prefetching_ = false;
    void prefetchAhead();
    double rowHeightFor(const std::shared_ptr<TableViewDelegate>& del, IndexPath indexPath, TableViewCell& cell);
    CellReuse<TableViewCell> cells_;
    std::vector<Section> sections_;
    std::optional<IndexPath> selected_;
    std::optional<IndexPath> lastTapped_;
    int tapCount_ = 0;
};

} // namespace platform
