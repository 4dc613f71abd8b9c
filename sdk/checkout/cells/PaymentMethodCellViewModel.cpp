/*
 * Describes one payment method for the checkout's list and passes a tap on to whoever set the
 * callback. The accessors turn an absent method, card or field into an empty string, so the cell
 * can use their results without checks of its own. Selection is worked out by comparing codes on
 * each call, and the image, the card number and the description all follow from it.
 */
#include "sdk/checkout/cells/PaymentMethodCellViewModel.hpp"

#include "sdk/checkout/cells/DecimalText.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

namespace vorek {

PaymentMethodCellViewModel::PaymentMethodCellViewModel(std::shared_ptr<PaymentMethods> method,
                                                       std::shared_ptr<PaymentMethods> selected,
                                                       std::optional<SavedCard> card)
    : paymentMethod(std::move(method)), selectedPaymentMethod(std::move(selected)), selectedCard(std::move(card)) {}

std::string PaymentMethodCellViewModel::code() const {
    return paymentMethod ? paymentMethod->code.value_or("") : "";
}

std::string PaymentMethodCellViewModel::name() const {
    return paymentMethod ? paymentMethod->name.value_or("") : "";
}

std::string PaymentMethodCellViewModel::selectedPaymentMethodCode() const {
    return selectedPaymentMethod ? selectedPaymentMethod->code.value_or("") : "";
}

std::string PaymentMethodCellViewModel::selectedCardNumber() const {
    return selectedCard ? selectedCard->lastFourDigits.value_or("") : "";
}

std::optional<std::string> PaymentMethodCellViewModel::getBalance() const {
    const double balance = paymentMethod ? paymentMethod->balance.value_or(0) : 0;
    // An absent, zero or negative balance gives none, so a caller that wants to show a zero has to
    // write it itself, as the cell does.
    if (balance > 0) return DecimalText::shortest(balance);
    return std::nullopt;
}

std::shared_ptr<platform::Image> PaymentMethodCellViewModel::cellImage() const {
    return ImageClass::getImage(isSelected() ? "selected_card" : "unselected_card");
}

bool PaymentMethodCellViewModel::isShowSelectedCardNumber() const {
    // A card alone is not enough: the number stays hidden while another method is the chosen one.
    return isSelected() && !selectedCardNumber().empty();
}

std::string PaymentMethodCellViewModel::cellIdentifier() const { return "PaymentMethodTableViewCell"; }

std::string PaymentMethodCellViewModel::rowDescription() const {
    std::string text = "code=\"" + code() + "\" name=\"" + name() + "\" selected=" + (isSelected() ? "true" : "false");
    if (isShowSelectedCardNumber()) text += " card=\"" + selectedCardNumber() + "\"";
    if (auto balance = getBalance()) text += " balance=" + *balance;
    return text;
}

void PaymentMethodCellViewModel::paymentMethodTapped() {
    // Calling an empty std::function throws, so a row without a callback has to ignore the tap.
    if (paymentMethod && didSelectPaymentMethod) didSelectPaymentMethod(paymentMethod);
}

} // namespace vorek
