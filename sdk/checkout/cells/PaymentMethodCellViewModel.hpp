#pragma once
// One payment method of the merchant in the checkout's list: its name, whether it is the chosen
// one, the chosen saved card on the card method's row, and the balance of methods that carry one.
#include "platform/uikit/Image.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/merchant/PaymentMethods.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class PaymentMethodCellViewModel : public RowViewModel {
public:
    PaymentMethodCellViewModel(std::shared_ptr<PaymentMethods> paymentMethod,
                               std::shared_ptr<PaymentMethods> selectedPaymentMethod,
                               std::optional<SavedCard> selectedCard);

    /// The method this row stands for (shared with the merchant record).
    std::shared_ptr<PaymentMethods> paymentMethod;
    /// Told the row's own method when the customer taps the row.
    std::function<void(const std::shared_ptr<PaymentMethods>&)> didSelectPaymentMethod;
    /// The checkout's chosen method when the row was built.
    std::shared_ptr<PaymentMethods> selectedPaymentMethod;
    /// The chosen saved card; only the card method's row is given one.
    std::optional<SavedCard> selectedCard;

    virtual std::string code() const;
    virtual std::string name() const;
    virtual std::string selectedPaymentMethodCode() const;
    virtual std::string selectedCardNumber() const;
    /// The balance in its shortest form ("1500.0") when above 0; none otherwise.
    virtual std::optional<std::string> getBalance() const;
    /// "selected_card" for the chosen method (compared by code), else "unselected_card".
    virtual std::shared_ptr<platform::Image> cellImage() const;
    virtual bool isShowSelectedCardNumber() const;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
    /// Reports this row's method, when it has one and a callback is set.
    virtual void paymentMethodTapped();

    /// Whether this row is the chosen method.
    bool isSelected() const { return code() == selectedPaymentMethodCode(); }
};

} // namespace vorek
