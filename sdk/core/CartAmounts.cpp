/*
 * Sums cart lines as DecimalAmount and rounds only the final total. The subtotal and the tax go
 * one level into add-ons, while the courier amount recurses through lookupSum and rounds outside
 * it, so nested sums are not rounded on the way.
 */
#include "sdk/core/CartAmounts.hpp"

#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/DecimalAmount.hpp"

namespace vorek {
namespace {

DecimalAmount lookupSum(const CartAmounts::Lines& lines) {
    DecimalAmount total;
    for (const auto& line : lines.value_or(std::vector<std::shared_ptr<ChargeItemsParamsModel>>{})) {
        if (!line) continue;
        if (line->price > 0) total += DecimalAmount(line->originalPrice.value_or(line->price)).times(line->quantity);
        // Add-ons count even when their line's price is 0, and by their own quantity, not the
        // line's: original price 60 times 2 plus one add-on at 10 gives 130.
        if (line->addons) total += lookupSum(line->addons);
    }
    return total;
}

} // namespace

double CartAmounts::subTotal(const Lines& lines) {
    DecimalAmount sum;
    for (const auto& line : lines.value_or(std::vector<std::shared_ptr<ChargeItemsParamsModel>>{})) {
        if (!line) continue;
        sum += DecimalAmount(line->price).times(line->quantity);
        // The add-on's own quantity and nested add-ons are not read: price 50 times 2 plus an
        // add-on at 10 gives 110.
        for (const auto& addon : line->addons.value_or(std::vector<std::shared_ptr<ChargeItemsParamsModel>>{}))
            if (addon) sum += DecimalAmount(addon->price);
    }
    return sum.roundedToMinorUnit();
}

double CartAmounts::tax(const Lines& lines, std::optional<double> deliveryTax) {
    DecimalAmount sum;
    for (const auto& line : lines.value_or(std::vector<std::shared_ptr<ChargeItemsParamsModel>>{})) {
        if (!line) continue;
        sum += DecimalAmount(line->tax.value_or(0)).times(line->quantity);
        for (const auto& addon : line->addons.value_or(std::vector<std::shared_ptr<ChargeItemsParamsModel>>{}))
            if (addon) sum += DecimalAmount(addon->tax.value_or(0));
    }
    sum += DecimalAmount(deliveryTax.value_or(0));
    return sum.roundedToMinorUnit();
}

double CartAmounts::courierOrderAmount(const Lines& lines) { return lookupSum(lines).roundedToMinorUnit(); }

} // namespace vorek
