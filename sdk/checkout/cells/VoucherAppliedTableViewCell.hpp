/*
 * A table cell whose row arrives through setup and whose remove button has its own overridable
 * action; the row model is held strongly and the views weakly.
 */
#pragma once
// Shows the applied voucher's discount with a remove button.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/VoucherAppliedCellViewModel.hpp"

namespace vorek {

class VoucherAppliedTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    VoucherAppliedTableViewCell();

    // The weak pointers do not keep the views alive, so lock them and test the result before use.
    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Label> voucherAppliedLabel;
    std::shared_ptr<VoucherAppliedCellViewModel> viewModel;

    void awakeFromNib() override;
    /// The remove button's action.
    virtual void removeVoucherAction(const std::shared_ptr<platform::Object>& sender);
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;

private:
    std::weak_ptr<platform::Button> remove_;
};

} // namespace vorek
