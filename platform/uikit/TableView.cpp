/*
 * Builds all cells, headers and footers up front from the data source and delegate, then stacks
 * them from top to bottom. reloadData() fills sections_, the state that layout, lookups,
 * scrolling, selection and prefetching read. Layout gives rows their frames, so it must run before
 * anything that asks which rows are visible. Scrolling moves the content offset, and each such
 * move may prefetch further rows.
 */
#include "platform/uikit/TableView.hpp"

#include "platform/foundation/Console.hpp"

#include <algorithm>

namespace platform {

// The automatic value is a marker, not a height: it leaves the choice to the table.
double TableViewDelegate::heightForRow(TableView&, IndexPath) { return TableView::automaticDimension; }
double TableViewDelegate::heightForHeader(TableView&, int) { return TableView::automaticDimension; }
double TableViewDelegate::heightForFooter(TableView&, int) { return TableView::automaticDimension; }

void TableView::registerNib(const std::shared_ptr<Nib>& nib, const std::string& identifier) {
    cells_.registerNib(nib, identifier);
}

void TableView::registerCell(std::function<std::shared_ptr<TableViewCell>()> make, const std::string& identifier) {
    cells_.registerFactory(std::move(make), identifier);
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& identifier, IndexPath) {
    auto cell = cells_.dequeue(identifier);
    // A reused cell takes the table's current width but keeps its own height.
    if (cell) cell->setFrame(Rect(0, 0, frame().width(), cell->frame().height()));
    return cell;
}

void TableView::reloadData() {
    // Old cells are recycled before the source is asked for new ones, so cellForRow() can dequeue
    // them during this same reload.
    for (auto& s : sections_) {
        for (auto& c : s.cells) {
            c->removeFromSuperview();
            c->setSelected(false);
            cells_.recycle(c);
        }
        if (s.header) s.header->removeFromSuperview();
        if (s.footer) s.footer->removeFromSuperview();
    }
    sections_.clear();
    // The selection and the prefetch record hold index paths of the old content, so both are
    // dropped.
    selected_.reset();
    prefetched_.clear();
    auto source = dataSource();
    auto del = delegate();
    int count = source ? source->numberOfSections(*this) : 0;
    for (int s = 0; s < count; ++s) {
        Section section;
        section.title = source->titleForHeader(*this, s);
        section.header = del ? del->viewForHeader(*this, s) : nullptr;
        double h = del ? del->heightForHeader(*this, s) : automaticDimension;
        // An explicit height wins, even 0. Otherwise a header view or a title gets the standard
        // height, and a section with neither gets none.
        section.headerHeight = h != automaticDimension ? h : ((section.header || section.title) ? sectionHeaderHeight : 0);
        int rows = source->numberOfRows(*this, s);
        for (int r = 0; r < rows; ++r) {
            auto cell = source->cellForRow(*this, IndexPath{s, r});
            // A plain cell fills the gap, so cells and rowHeights stay the same length and share
            // their indexes.
            if (!cell) cell = std::make_shared<TableViewCell>();
            section.cells.push_back(cell);
            section.rowHeights.push_back(rowHeightFor(del, IndexPath{s, r}, *cell));
        }
        section.footer = del ? del->viewForFooter(*this, s) : nullptr;
        double f = del ? del->heightForFooter(*this, s) : automaticDimension;
        section.footerHeight = f != automaticDimension ? f : (section.footer ? sectionFooterHeight : 0);
        // A section joins sections_ only when complete, so a callback during the reload cannot
        // look up its rows yet.
        sections_.push_back(std::move(section));
    }
    setNeedsLayout();
    // Laid out at once, because prefetchAhead() needs the new frames.
    layoutSubviews();
    prefetchAhead();
}

double TableView::rowHeightFor(const std::shared_ptr<TableViewDelegate>& del, IndexPath ip, TableViewCell& cell) {
    double rh = del ? del->heightForRow(*this, ip) : automaticDimension;
    // The order is delegate, then rowHeight, then the cell: an automatic delegate answer with
    // rowHeight 50 gives 50.
    if (rh == automaticDimension) rh = rowHeight == automaticDimension ? cell.preferredHeight() : rowHeight;
    return rh;
}

// Measures the existing cells again without asking the source for rows, so the number of rows
// stays as it was.
void TableView::endUpdates() {
    auto del = delegate();
    for (std::size_t s = 0; s < sections_.size(); ++s)
        for (std::size_t r = 0; r < sections_[s].cells.size(); ++r)
            sections_[s].rowHeights[r] = rowHeightFor(del, IndexPath{int(s), int(r)}, *sections_[s].cells[r]);
    setNeedsLayout();
    layoutSubviews();
}

void TableView::layoutSubviews() {
    double width = frame().width();
    double y = 0;
    auto place = [&](const std::shared_ptr<View>& v, double height) {
        if (v) {
            v->setFrame(Rect(0, y, width, height));
            // Views already in the table are not added again, so repeated layouts leave the
            // subview order alone.
            if (v->superview().get() != this) addSubview(v);
            v->layoutIfNeeded();
        }
        // The height counts even without a view, which leaves room for a header that has only a
        // title.
        y += height;
    };
    if (tableHeaderView) place(tableHeaderView, tableHeaderView->frame().height());
    for (auto& s : sections_) {
        place(s.header, s.headerHeight);
        for (std::size_t r = 0; r < s.cells.size(); ++r) place(s.cells[r], s.rowHeights[r]);
        place(s.footer, s.footerHeight);
    }
    if (tableFooterView) place(tableFooterView, tableFooterView->frame().height());
    setContentSize(Size{width, y});
}

int TableView::numberOfRows(int section) const {
    if (section < 0 || section >= numberOfSections()) return 0;
    return static_cast<int>(sections_[section].cells.size());
}

std::shared_ptr<TableViewCell> TableView::cellForRow(IndexPath ip) const {
    if (ip.row < 0 || ip.row >= numberOfRows(ip.section)) return nullptr;
    return sections_[ip.section].cells[ip.row];
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        for (std::size_t r = 0; r < sections_[s].cells.size(); ++r) {
            // Cells are compared by address, so an equal-looking cell from elsewhere is not found.
            if (sections_[s].cells[r].get() == &cell) return IndexPath{int(s), int(r)};
        }
    }
    return std::nullopt;
}

std::shared_ptr<View> TableView::headerView(int section) const {
    return section >= 0 && section < numberOfSections() ? sections_[section].header : nullptr;
}

std::optional<std::string> TableView::headerTitle(int section) const {
    return section >= 0 && section < numberOfSections() ? sections_[section].title : std::nullopt;
}

double TableView::headerHeight(int section) const {
    return section >= 0 && section < numberOfSections() ? sections_[section].headerHeight : 0;
}

Rect TableView::rectForRow(IndexPath ip) const {
    auto cell = cellForRow(ip);
    return cell ? cell->frame() : Rect();
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> out;
    const double top = contentOffset().y;
    const double bottom = top + frame().height();
    for (int s = 0; s < numberOfSections(); ++s) {
        for (int r = 0; r < numberOfRows(s); ++r) {
            Rect f = sections_[s].cells[r]->frame();
            // A table without height counts every row as visible. Otherwise touching an edge is
            // not enough: a row from 0 to 44 is out of view at offset 44.
            if (frame().height() <= 0 || (f.maxY() > top && f.minY() < bottom)) out.push_back(IndexPath{s, r});
        }
    }
    return out;
}

void TableView::scrollToRow(IndexPath ip, TableScrollPosition position, bool) {
    auto cell = cellForRow(ip);
    if (!cell) return;
    const Rect f = cell->frame();
    const double height = frame().height();
    double y = contentOffset().y;
    switch (position) {
    case TableScrollPosition::top: y = f.minY(); break;
    // For a row at 400 with height 40 in a table 200 high, this gives 400 + 20 - 100 = 320.
    case TableScrollPosition::middle: y = f.minY() + f.height() / 2 - height / 2; break;
    case TableScrollPosition::bottom: y = f.maxY() - height; break;
    case TableScrollPosition::none:
        // Moves just far enough to reveal the row, and not at all when it is already in view.
        if (f.minY() < y) y = f.minY();
        else if (f.maxY() > y + height) y = f.maxY() - height;
        break;
    }
    // The inner max keeps the upper limit at 0 when the content is shorter than the table;
    // std::clamp needs limits in order.
    y = std::clamp(y, 0.0, std::max(0.0, contentSize().height - height));
    setContentOffset(Point{contentOffset().x, y});
}

void TableView::setContentOffset(Point offset) {
    ScrollView::setContentOffset(offset);
    prefetchAhead();
}

void TableView::prefetchAhead() {
    auto source = prefetchDataSource();
    // The flag stops a nested prefetch when the source scrolls or reloads the table from inside
    // prefetchRows().
    if (!source || prefetching_) return;
    auto visible = indexPathsForVisibleRows();
    if (visible.empty()) return;
    std::vector<IndexPath> ahead;
    int window = 0;  // rows past the last visible one, prefetched or not
    bool past = false;
    for (int s = 0; s < numberOfSections() && window < prefetchDistance; ++s) {
        for (int r = 0; r < numberOfRows(s) && window < prefetchDistance; ++r) {
            IndexPath ip{s, r};
            if (!past) {
                past = ip == visible.back();
                continue;
            }
            // Rows prefetched earlier still use up the window. With a distance of 3 and row 4
            // visible last, rows 5 to 7 are considered; if 5 and 6 were already requested, only 7
            // is sent.
            ++window;
            if (std::find(prefetched_.begin(), prefetched_.end(), ip) == prefetched_.end()) ahead.push_back(ip);
        }
    }
    if (ahead.empty()) return;
    prefetched_.insert(prefetched_.end(), ahead.begin(), ahead.end());
    prefetching_ = true;
    source->prefetchRows(*this, ahead);
    prefetching_ = false;
}

void TableView::selectRow(std::optional<IndexPath> ip, bool) {
    if (selected_) {
        if (auto c = cellForRow(*selected_)) c->setSelected(false);
    }
    // A path without a cell clears the selection, so selected_ names an existing row when the next
    // line uses it.
    selected_ = ip && cellForRow(*ip) ? ip : std::nullopt;
    if (selected_) cellForRow(*selected_)->setSelected(true);
}

void TableView::deselectRow(IndexPath ip, bool) {
    if (selected_ && *selected_ == ip) selectRow(std::nullopt, false);
}

bool TableView::tapRow(IndexPath ip) {
    if (!cellForRow(ip) || !allowsSelection) return false;
    lastTapped_ = ip;
    ++tapCount_;
    // Copied first, because selectRow() overwrites selected_. The delegate hears of the change
    // only after it is made, the deselection before the selection; tapping the selected row again
    // reports only a selection.
    auto previous = selected_;
    selectRow(ip, false);
    auto del = delegate();
    if (del && previous && *previous != ip) del->didDeselectRow(*this, *previous);
    if (del) del->didSelectRow(*this, ip);
    return true;
}

bool TableView::swipeToDelete(IndexPath ip) {
    auto source = dataSource();
    if (!source || !cellForRow(ip) || !source->canEditRow(*this, ip)) return false;
    auto del = delegate();
    auto style = del ? del->editingStyleForRow(*this, ip) : CellEditingStyle::deleteStyle;
    if (style != CellEditingStyle::deleteStyle) return false;
    // The table removes no row itself; the source carries out the deletion, and true means only
    // that it was asked to.
    source->commitEditing(*this, CellEditingStyle::deleteStyle, ip);
    return true;
}

} // namespace platform
