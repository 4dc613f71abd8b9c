/*
 * Decides what the wallet-app chooser displays. Text, colour and description share one test, in
 * which an absent and an empty selectedValue both count as nothing chosen, so the placeholder text
 * and its colour go together.
 */
#include "sdk/checkout/cells/AvailablePaymentMethodsCellViewModel.hpp"

#include "sdk/checkout/cells/RowText.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

namespace vorek {

platform::Color AvailablePaymentMethodsCellViewModel::selectedValueTitleColor() const {
    return selectedValue.value_or("").empty() ? intermidiateTextColor() : platform::Color::black();
}

std::string AvailablePaymentMethodsCellViewModel::selectedValueTitle() const {
    if (!selectedValue.value_or("").empty()) return *selectedValue;
    return placeholder.value_or("");
}

std::string AvailablePaymentMethodsCellViewModel::rowDescription() const {
    return rowtext::quoted("title", title) + " " + rowtext::quoted("shows", selectedValueTitle()) +
           (selectedValue.value_or("").empty() ? " placeholder" : "");
}

} // namespace vorek
