#pragma once
// Shows the wallet-app chooser: a title, the chosen app or the placeholder, and a select button.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/AvailablePaymentMethodsCellViewModel.hpp"

namespace vorek {

class AvailablePaymentMethodsTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    AvailablePaymentMethodsTableViewCell();

    std::weak_ptr<platform::Label> titleLabel;
    std::weak_ptr<platform::Label> selectedTitleLabel;
    std::shared_ptr<AvailablePaymentMethodsCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    /// The select button's action.
    virtual void selectPaymentMethodButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    std::weak_ptr<platform::Button> selectButton_;
};

} // namespace vorek
