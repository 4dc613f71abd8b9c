#pragma once
// A table: sections of rows from a data source, heights and headers from a delegate, cells made
// from registered nibs or classes and reused. Headless, every row is laid out at each reload, so
// every row is "visible"; the content size is the sum of the header, row and footer heights.
#include "platform/uikit/CellReuse.hpp"
#include "platform/uikit/Nib.hpp"
#include "platform/uikit/ScrollView.hpp"
#include "platform/uikit/TableViewCell.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct IndexPath {
    int section = 0;
    int row = 0;
    bool operator==(const IndexPath&) const = default;
    auto operator<=>(const IndexPath&) const = default;
};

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

    double rowHeight = 44;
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
    int numberOfSections() const { return static_cast<int>(sections_.size()); }
    int numberOfRows(int section) const;
    /// The cell shown for the row, null when there is none.
    std::shared_ptr<TableViewCell> cellForRow(IndexPath indexPath) const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
    std::shared_ptr<View> headerView(int section) const;
    std::optional<std::string> headerTitle(int section) const;
    double headerHeight(int section) const;
    Rect rectForRow(IndexPath indexPath) const;

    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
    /// Selects without telling the delegate.
    void selectRow(std::optional<IndexPath> indexPath, bool animated);
    void deselectRow(IndexPath indexPath, bool animated);

    // What a person does.
    /// Taps the row: it is selected and the delegate told. Returns whether the row exists.
    bool tapRow(IndexPath indexPath);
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
    CellReuse<TableViewCell> cells_;
    std::vector<Section> sections_;
    std::optional<IndexPath> selected_;
};

} // namespace platform
