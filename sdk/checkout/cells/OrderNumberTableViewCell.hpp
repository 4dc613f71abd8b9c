#pragma once
// Shows a title and a value: the receipt's order number.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/OrderCellViewModel.hpp"

namespace vorek {

class OrderNumberTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    OrderNumberTableViewCell();

    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Label> titleLabel;
    std::weak_ptr<platform::Label> valueLabel;
    std::shared_ptr<OrderCellViewModel> viewModel;

    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
};

} // namespace vorek
