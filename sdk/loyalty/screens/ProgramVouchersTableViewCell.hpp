#pragma once
// The grid row's cell: a self-sizing collection of offer tiles, 180 by 120 each, filling lines
// downwards, so that the row is as tall as the whole grid.
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/loyalty/screens/ProgramVouchersCellViewModel.hpp"
#include "sdk/ui_base/IntrinsicTableView.hpp"

#include <memory>

namespace vorek {

class ProgramVouchersTableViewCell : public platform::TableViewCell,
                                     public CellConfigurable,
                                     public platform::CollectionViewDataSource,
                                     public platform::CollectionViewDelegate {
public:
    ProgramVouchersTableViewCell();

    std::weak_ptr<SelfSizingCollectionView> collectionView;
    std::shared_ptr<ProgramVouchersCellViewModel> viewModel;

    virtual void registerCells();
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    void awakeFromNib() override;

    int numberOfItems(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView& collection,
                                                              platform::IndexPath indexPath) override;
    /// The grid's full height.
    double preferredHeight() override;
    void layoutSubviews() override;

private:
    void setupBindings();
};

} // namespace vorek
