/*
 * Turns a courier into the row's texts. Each getter looks the courier up anew and falls back when
 * the courier, its first option or the field is absent, so a null courier is allowed.
 */
#include "sdk/checkout/cells/CourierItemCellViewModel.hpp"

#include "sdk/checkout/cells/CellTexts.hpp"
#include "sdk/checkout/cells/RowText.hpp"

namespace vorek {

std::string CourierItemCellViewModel::shippingToDisplay() const {
    return courier ? courier->name.value_or("") : std::string();
}

std::string CourierItemCellViewModel::amountForShipping() const {
    auto option = courier ? courier->firstDeliveryOption() : nullptr;
    // A missing option and a missing fee both end as 0.0, shown as "0.0 EGP"; a fee of 25 shows as
    // "25.0 EGP".
    double fee = option ? option->shippingFees.value_or(0.0) : 0.0;
    return defaultDecimalText(fee) + " EGP";
}

std::string CourierItemCellViewModel::typeShipping() const {
    auto option = courier ? courier->firstDeliveryOption() : nullptr;
    return option ? option->name.value_or("") : std::string();
}

std::string CourierItemCellViewModel::rowDescription() const {
    return rowtext::quoted("name", shippingToDisplay()) + " " + rowtext::quoted("type", typeShipping()) + " " +
           rowtext::quoted("fee", amountForShipping());
}

} // namespace vorek
