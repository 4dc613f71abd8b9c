#pragma once
// Shows the voucher entry row: a framed code field and a validate button; a dimmed row is faded,
// emptied and closed to touches.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/checkout/cells/AddVoucherCellViewModel.hpp"

namespace vorek {

class AddVoucherTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    AddVoucherTableViewCell();

    std::weak_ptr<platform::View> addVoucherFieldBaseView;
    std::weak_ptr<platform::TextField> voucherCodeTextField;
    std::shared_ptr<AddVoucherCellViewModel> viewModel;

    void awakeFromNib() override;
    /// The validate button's action: hands the field's text, unchanged, to the row.
    virtual void validateButton(const std::shared_ptr<platform::Object>& sender);
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;

private:
    std::weak_ptr<platform::Button> validate_;
};

} // namespace vorek
