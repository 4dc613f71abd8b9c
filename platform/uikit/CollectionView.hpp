#pragma once
// A collection view with a flow layout: items of each section placed in rows (vertical scrolling)
// or columns (horizontal), cells from registered nibs or classes and reused. Headless, every
// item is laid out at each reload; the content size follows from the layout. A tap on an item
// selects it (one at a time) and tells the delegate.
#include "platform/uikit/CellReuse.hpp"
#include "platform/uikit/CollectionViewCell.hpp"
#include "platform/uikit/IndexPath.hpp"
#include "platform/uikit/Nib.hpp"
#include "platform/uikit/ScrollView.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class CollectionView;

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItems(CollectionView&, int section) = 0;
    virtual std::shared_ptr<CollectionViewCell> cellForItem(CollectionView&, IndexPath indexPath) = 0;
};

class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;
    /// The item's size; nullopt uses the layout's item size.
    virtual std::optional<Size> sizeForItem(CollectionView&, IndexPath indexPath) {
        (void)indexPath;
        return std::nullopt;
    }
    virtual bool shouldSelectItem(CollectionView&, IndexPath indexPath) {
        (void)indexPath;
        return true;
    }
    virtual void didSelectItem(CollectionView&, IndexPath indexPath) { (void)indexPath; }
    virtual void didDeselectItem(CollectionView&, IndexPath indexPath) { (void)indexPath; }
};

enum class ScrollDirection { vertical, horizontal };

struct FlowLayout {
    Size itemSize{50, 50};
    double minimumLineSpacing = 10;
    double minimumInteritemSpacing = 10;
    EdgeInsets sectionInset;
    ScrollDirection scrollDirection = ScrollDirection::vertical;
};

class CollectionView : public ScrollView {
public:
    CollectionView() = default;
    CollectionView(Rect frame, FlowLayout layout) : ScrollView(frame), layout(layout) {}

    FlowLayout layout;
    std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<CollectionViewDataSource> d) { dataSource_ = std::move(d); }
    std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<CollectionViewDelegate> d) { delegate_ = std::move(d); }

    void registerNib(const std::shared_ptr<Nib>& nib, const std::string& identifier);
    void registerCell(std::function<std::shared_ptr<CollectionViewCell>()> make, const std::string& identifier);
    template <class Cell>
    void registerClass(const std::string& identifier) {
        registerCell([] { return std::make_shared<Cell>(); }, identifier);
    }
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& identifier, IndexPath indexPath);

    virtual void reloadData();
    int numberOfSections() const { return static_cast<int>(items_.size()); }
    int numberOfItems(int section) const;
    std::shared_ptr<CollectionViewCell> cellForItem(IndexPath indexPath) const;
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell) const;
    /// The item's frame in the collection's content.
    Rect layoutFrame(IndexPath indexPath) const;

    bool allowsSelection = true;
    std::optional<IndexPath> indexPathForSelectedItem() const { return selected_; }
    /// Selects (or, with none, deselects) without telling the delegate.
    void selectItem(std::optional<IndexPath> indexPath);
    void deselectItem(IndexPath indexPath);

    /// A person taps the item: unless the delegate refuses, it becomes the selected item and the
    /// delegate is told (the previous item's deselection first). Returns whether the item was selected.
    bool tapItem(IndexPath indexPath);
    /// The item a person tapped last (kept through reloads), if any.
    std::optional<IndexPath> lastTappedItem() const { return lastTapped_; }
    /// How many taps people made on rows or items so far.
    int itemTapCount() const { return tapCount_; }

    void layoutSubviews() override;

private:
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<CollectionViewDelegate> delegate_;
    CellReuse<CollectionViewCell> cells_;
    std::vector<std::vector<std::pair<std::shared_ptr<CollectionViewCell>, Size>>> items_;
    std::optional<IndexPath> selected_;
    std::optional<IndexPath> lastTapped_;
    int tapCount_ = 0;
};

} // namespace platform
