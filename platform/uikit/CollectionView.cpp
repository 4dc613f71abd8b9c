/*
 * Turns a data source's cells into a flow layout and tracks one selected item. A reload pulls each
 * cell and its size into items_, and the layout pass reads only that list, so the source and
 * delegate are not asked again until the next reload. Lookups by index path and by cell read the
 * same list, which is how a tap on a cell finds its item. Selection is kept as an index path, not
 * a cell, and a reload drops it.
 */
#include "platform/uikit/CollectionView.hpp"

#include "platform/foundation/Console.hpp"

#include <algorithm>

namespace platform {

void CollectionView::registerNib(const std::shared_ptr<Nib>& nib, const std::string& identifier) {
    cells_.registerNib(nib, identifier);
}

void CollectionView::registerCell(std::function<std::shared_ptr<CollectionViewCell>()> make, const std::string& identifier) {
    cells_.registerFactory(std::move(make), identifier);
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& identifier, IndexPath) {
    return cells_.dequeue(identifier);
}

void CollectionView::reloadData() {
    for (auto& section : items_) {
        for (auto& item : section) {
            item.first->removeFromSuperview();
            // Cells are deselected before they go back to cells_, so the next item to use one does
            // not start out selected.
            item.first->setSelected(false);
            cells_.recycle(item.first);
        }
    }
    items_.clear();
    selected_.reset();
    // Both members are weak; these locals keep the source and delegate alive through the loops
    // below.
    auto source = dataSource();
    auto del = delegate();
    int sections = source ? source->numberOfSections(*this) : 0;
    for (int s = 0; s < sections; ++s) {
        // A section joins items_ only once it is complete, so a source or delegate that queries
        // this view from its callbacks sees just the sections before s.
        std::vector<std::pair<std::shared_ptr<CollectionViewCell>, Size>> row;
        int count = source->numberOfItems(*this, s);
        for (int i = 0; i < count; ++i) {
            auto cell = source->cellForItem(*this, IndexPath{s, i});
            if (!cell) cell = std::make_shared<CollectionViewCell>();
            auto size = del ? del->sizeForItem(*this, IndexPath{s, i}) : std::nullopt;
            row.emplace_back(cell, size.value_or(layout.itemSize));
        }
        items_.push_back(std::move(row));
    }
    setNeedsLayout();
    // Laying out at once means layoutFrame() and the content size are current when the reload
    // returns.
    layoutSubviews();
}

// Places items across a line until one no longer fits, then moves along the scrolling axis by the
// thickest item plus the line spacing. With a vertical extent of 320, no insets, 50-point items
// and gaps of 10, items start at 0, 60, 120, 180 and 240; the sixth would end at 350, so it wraps
// to along = 60.
void CollectionView::layoutSubviews() {
    const bool vertical = layout.scrollDirection == ScrollDirection::vertical;
    const double extent = vertical ? frame().width() : frame().height();
    double along = 0;  // position along the scrolling axis
    for (auto& section : items_) {
        along += vertical ? layout.sectionInset.top : layout.sectionInset.left;
        double lineStart = vertical ? layout.sectionInset.left : layout.sectionInset.top;
        double lineEnd = extent - (vertical ? layout.sectionInset.right : layout.sectionInset.bottom);
        double across = lineStart;
        double lineThickness = 0;
        for (auto& [cell, size] : section) {
            double itemAcross = vertical ? size.width : size.height;
            double itemAlong = vertical ? size.height : size.width;
            // The first test keeps an item wider than the line at its start; without it, such an
            // item would leave an empty line before it.
            if (across > lineStart && across + itemAcross > lineEnd) {
                along += lineThickness + layout.minimumLineSpacing;
                across = lineStart;
                lineThickness = 0;
            }
            cell->setFrame(vertical ? Rect(across, along, size.width, size.height) : Rect(along, across, size.width, size.height));
            if (cell->superview().get() != this) addSubview(cell);
            cell->layoutIfNeeded();
            across += itemAcross + layout.minimumInteritemSpacing;
            lineThickness = std::max(lineThickness, itemAlong);
        }
        // An empty section still takes up both of its insets.
        along += lineThickness + (vertical ? layout.sectionInset.bottom : layout.sectionInset.right);
    }
    Size content = vertical ? Size{frame().width(), along} : Size{along, frame().height()};
    setContentSize(content);
}

int CollectionView::numberOfItems(int section) const {
    return section >= 0 && section < numberOfSections() ? static_cast<int>(items_[section].size()) : 0;
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(IndexPath ip) const {
    // numberOfItems() gives 0 for a section out of range, so this row check also guards the
    // section index.
    if (ip.row < 0 || ip.row >= numberOfItems(ip.section)) return nullptr;
    return items_[ip.section][ip.row].first;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) const {
    for (std::size_t s = 0; s < items_.size(); ++s) {
        for (std::size_t i = 0; i < items_[s].size(); ++i) {
            if (items_[s][i].first.get() == &cell) return IndexPath{int(s), int(i)};
        }
    }
    return std::nullopt;
}

Rect CollectionView::layoutFrame(IndexPath ip) const {
    auto cell = cellForItem(ip);
    return cell ? cell->frame() : Rect();
}

void CollectionView::selectItem(std::optional<IndexPath> ip) {
    if (selected_) {
        if (auto c = cellForItem(*selected_)) c->setSelected(false);
    }
    // A path with no item clears the selection instead of being stored.
    selected_ = ip && cellForItem(*ip) ? ip : std::nullopt;
    if (selected_) cellForItem(*selected_)->setSelected(true);
}

void CollectionView::deselectItem(IndexPath ip) {
    if (selected_ && *selected_ == ip) selectItem(std::nullopt);
}

bool CollectionView::tapItem(IndexPath ip) {
    if (!cellForItem(ip) || !allowsSelection) return false;
    // The tap is recorded before the delegate is asked, so a refused tap still counts.
    lastTapped_ = ip;
    ++tapCount_;
    auto del = delegate();
    if (del && !del->shouldSelectItem(*this, ip)) return false;
    // Copied first because selectItem() overwrites selected_. Tapping the selected item again
    // sends didSelectItem but no didDeselectItem.
    auto previous = selected_;
    selectItem(ip);
    if (del && previous && *previous != ip) del->didDeselectItem(*this, *previous);
    if (del) del->didSelectItem(*this, ip);
    return true;
}

} // namespace platform
