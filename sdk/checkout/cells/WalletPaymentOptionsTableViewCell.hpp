#pragma once
// The wallet options row's cell: two radio buttons, the notification first and the QR code
// second. Only the customer's own selections are reported; a switch made while the row is set up
// is not, so a rebuild never reports the pick it was built with.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "platform/widgets/RadioButtonGroup.hpp"
#include "sdk/checkout/cells/WalletPaymentOptionsCellViewModel.hpp"

#include <memory>

namespace vorek {

class WalletPaymentOptionsTableViewCell : public platform::TableViewCell,
                                          public CellConfigurable,
                                          public platform::RadioButtonGroupDelegate {
public:
    WalletPaymentOptionsTableViewCell();

    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Label> labelTitle;
    /// The group that keeps at most one of the two buttons on.
    std::weak_ptr<platform::RadioButtonGroup> containerView;
    std::weak_ptr<platform::RadioButton> optionAButton;
    std::weak_ptr<platform::RadioButton> optionBButton;
    std::shared_ptr<WalletPaymentOptionsCellViewModel> viewModel;

    void awakeFromNib() override;
    virtual void setupTheme();
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    /// Shows the row's pick: the first button, the second, or neither.
    virtual void updateSelectedPaymentType();

    void didSelectButton(platform::RadioButtonGroup& group, platform::RadioButton& button) override;
};

} // namespace vorek
