#pragma once
// The cart's figures, made on the decimal values of its prices and taxes (DecimalAmount) and
// rounded to the piastre once. Pure: they read the lines they are given and write nothing.

#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class ChargeItemsParamsModel;

struct CartAmounts {
    using Lines = std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>>;

    /// Each line's price times its quantity, plus each of its add-ons' prices once (not times
    /// the quantity), summed exactly and rounded to the piastre. Absent lines count as none.
    static double subTotal(const Lines& lines);
    /// The same sum of the lines' and add-ons' taxes (absent counts 0), plus `deliveryTax`.
    static double tax(const Lines& lines, std::optional<double> deliveryTax);
    /// What the courier look-up sends as the order amount: for each line whose price is above 0,
    /// its original price (or its price) times its quantity; every add-on list the same way.
    static double courierOrderAmount(const Lines& lines);
};

} // namespace vorek
