/*
 * Holds one break-up line and settles which text stands on its right side. One constructor takes a
 * price, the other a ready text; the cell and rowDescription both read the result through
 * amountText, so they show the same thing.
 */
#include "sdk/checkout/cells/PaymentBreakupCellViewModel.hpp"

#include "sdk/checkout/cells/CellTexts.hpp"
#include "sdk/checkout/cells/RowText.hpp"
#include "sdk/core/ColorHex.hpp"

namespace vorek {
namespace {
platform::Color defaultBackground() { return colorFromHexString("ff5100"); }
} // namespace

PaymentBreakupCellViewModel::PaymentBreakupCellViewModel(std::string title, double price, bool isBold,
                                                         std::optional<platform::Color> backgroundColor)
    : title(std::move(title)), price(price), isBold(isBold), backgroundColor(backgroundColor.value_or(defaultBackground())) {}

PaymentBreakupCellViewModel::PaymentBreakupCellViewModel(std::string title, std::optional<std::string> value, bool isBold,
                                                         std::optional<platform::Color> backgroundColor)
    : title(std::move(title)), isBold(isBold), backgroundColor(backgroundColor.value_or(defaultBackground())),
      value(std::move(value)) {}

std::string PaymentBreakupCellViewModel::currency() const { return runCurrency(); }

std::string PaymentBreakupCellViewModel::amountText() const {
    // A present value wins even when it is empty. The price counts only when value is absent, so a
    // text row built without a text shows its default price of 0 as an amount.
    return value ? *value : vorek::amountText(price, currency());
}

std::string PaymentBreakupCellViewModel::rowDescription() const {
    return rowtext::quoted("title", title) + " " + rowtext::quoted("amount", amountText()) + (isBold ? " bold" : "");
}

} // namespace vorek
