#pragma once
// A payment method's row: the selection image, the method's name, the chosen card as a masked
// number with a button to choose another, and the balance of the loyalty and cash methods. A tap
// anywhere on the row, or on the card button, reports the row's method.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/PaymentMethodCellViewModel.hpp"

#include <memory>

namespace vorek {

class PaymentMethodTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    PaymentMethodTableViewCell();

    std::weak_ptr<platform::Button> changeCardButton;
    /// The rounded, shadowed background of the row.
    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Label> loyaltyBalanceLabel;
    std::shared_ptr<PaymentMethodCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void showSelectedCard();
    virtual void showBalanceIfNeeded();
    virtual void selectPaymentMethodAction(const std::shared_ptr<platform::Object>& sender);
    virtual void changeCardButtonAction(const std::shared_ptr<platform::Object>& sender);

    /// The space above the masked card line (0 folds the empty line away).
    double topConstraintLabelSelectedCard() const { return topConstraintLabelSelectedCard_; }
    void layoutSubviews() override;

private:
    void setupTheme();

    std::weak_ptr<platform::ImageView> selectedPaymentMethodImageView_;
    std::weak_ptr<platform::Label> labelPaymentType_;
    std::weak_ptr<platform::Label> selectedCardLabel_;
    std::weak_ptr<platform::Button> rowTapTarget_;
    double topConstraintLabelSelectedCard_ = 0;
};

} // namespace vorek
