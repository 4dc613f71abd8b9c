#pragma once
// A spacer of one colour whose two top corners are rounded.
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/RoundedCornerCellViewModel.hpp"

namespace vorek {

class RoundedCornerCell : public platform::TableViewCell, public CellConfigurable {
public:
    RoundedCornerCell();

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
};

} // namespace vorek
