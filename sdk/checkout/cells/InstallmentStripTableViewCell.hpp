#pragma once
// What the two plan rows' cells share: a horizontal strip of plan tiles, 160 points wide and as
// tall as the row, reloaded whenever the row publishes its tiles. A tile is chosen only through
// its own tap, never through the strip's selection.
#include "platform/uikit/CollectionView.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>
#include <vector>

namespace vorek {

class InstallmentStripTableViewCell : public platform::TableViewCell,
                                      public CellConfigurable,
                                      public platform::CollectionViewDataSource,
                                      public platform::CollectionViewDelegate {
public:
    using Tiles = std::vector<std::shared_ptr<RowViewModel>>;
    explicit InstallmentStripTableViewCell(double height);

    std::weak_ptr<platform::CollectionView> collectionView;

    void awakeFromNib() override;
    /// Registers the tile nib with the strip and serves it.
    virtual void registerCells();
    virtual void setCollectionViewFlowLayout();

    int numberOfItems(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView&,
                                                              platform::IndexPath indexPath) override;

protected:
    /// The bound row's tiles; null without a row.
    virtual Observable<Tiles>* tiles() = 0;
    /// Observes `box` (replacing its earlier observer): each delivery reloads the strip.
    void observe(Observable<Tiles>& box);
};

} // namespace vorek
