/*
 * Declares a display-only cell whose views are watched through weak pointers and owned by the view
 * tree.
 */
#pragma once
// Shows the courier row: the courier's name, its first delivery option and that option's fee.
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/CourierItemCellViewModel.hpp"

namespace vorek {

class CourierItemTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    CourierItemTableViewCell();

    std::weak_ptr<platform::Label> headerLabel;
    std::weak_ptr<platform::ImageView> addressImageView;
    // Held strongly, so the row outlives its list for as long as the cell is bound to it; null
    // until setup accepts a row.
    std::shared_ptr<CourierItemCellViewModel> viewModel;
    std::weak_ptr<platform::Label> courierName;
    std::weak_ptr<platform::Label> courierType;
    std::weak_ptr<platform::Label> shippingFeesTitle;
    std::weak_ptr<platform::Label> shippingFeesValue;
    std::weak_ptr<platform::Label> courierTypeValue;

    void awakeFromNib() override;
    // Empty styling hook, called from awakeFromNib after the base class has woken; a subclass can
    // override it.
    virtual void setupTheme() {}
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
};

} // namespace vorek
