#pragma once
// A payment method of the merchant: its name and, when positive, its balance; selected when its
// code is the chosen method's. A tap hands the method to `didSelectPaymentMethod`.
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/checkout/cells/CellTexts.hpp"
#include "sdk/checkout/cells/RowText.hpp"
#include "sdk/merchant/PaymentMethods.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace vorek {

class PaymentMethodCellViewModel : public RowViewModel {
public:
    PaymentMethodCellViewModel(std::shared_ptr<PaymentMethods> paymentMethod,
                               std::shared_ptr<PaymentMethods> selectedPaymentMethod, std::optional<SavedCard> selectedCard)
        : paymentMethod(std::move(paymentMethod)), selectedPaymentMethod(std::move(selectedPaymentMethod)),
          selectedCard(std::move(selectedCard)) {}

    std::shared_ptr<PaymentMethods> paymentMethod;
    std::shared_ptr<PaymentMethods> selectedPaymentMethod;
    std::optional<SavedCard> selectedCard;
    std::function<void(const std::shared_ptr<PaymentMethods>&)> didSelectPaymentMethod;

    virtual bool isSelected() const {
        return paymentMethod && selectedPaymentMethod && paymentMethod->code == selectedPaymentMethod->code;
    }

    std::string cellIdentifier() const override { return "PaymentMethodTableViewCell"; }
    std::string rowDescription() const override {
        std::string out = rowtext::quoted("name", paymentMethod ? paymentMethod->name : std::nullopt);
        double balance = paymentMethod ? paymentMethod->balance.value_or(0.0) : 0.0;
        if (balance > 0) out += " balance=" + defaultDecimalText(balance);
        if (selectedCard && selectedCard->lastFourDigits) out += " card=" + *selectedCard->lastFourDigits;
        return out + " " + rowtext::flag("selected", isSelected());
    }
};

} // namespace vorek
