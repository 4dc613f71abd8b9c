#pragma once
// Shows the delivery address, the receiver's name and mobile, and the change button when the
// address may be changed.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/PaymentAddressCellViewModel.hpp"

namespace vorek {

class PaymentAddressTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    PaymentAddressTableViewCell();

    std::weak_ptr<platform::Label> headerLabel;
    std::weak_ptr<platform::Button> changeAddressButton;
    std::weak_ptr<platform::ImageView> addressImageView;
    std::weak_ptr<platform::Label> addressLabel;
    std::weak_ptr<platform::Label> userDetailLabel;
    std::shared_ptr<PaymentAddressCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    /// The change button's action.
    virtual void changeAddressButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    /// The change button's title: underlined, in a fixed orange.
    void setupTheme();
};

} // namespace vorek
