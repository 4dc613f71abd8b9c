#pragma once
// One line of an amount break-up: a title and either an amount, shown with two decimals and the
// run's currency, or a ready text shown unchanged. The checkout, the receipt and the cart use it.
#include "platform/uikit/Color.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <optional>
#include <string>

namespace vorek {

class PaymentBreakupCellViewModel : public RowViewModel {
public:
    /// An amount row; `backgroundColor` absent: the colour of "ff5100".
    PaymentBreakupCellViewModel(std::string title, double price, bool isBold = false,
                                std::optional<platform::Color> backgroundColor = std::nullopt);
    /// A text row; its price is 0.
    PaymentBreakupCellViewModel(std::string title, std::optional<std::string> value, bool isBold = false,
                                std::optional<platform::Color> backgroundColor = std::nullopt);

    std::string title;
    double price = 0;
    bool isBold = false;
    /// Carried for the builders; the cell paints the run's primary colour.
    platform::Color backgroundColor;
    /// Shown instead of the amount when present.
    std::optional<std::string> value;

    /// The run's currency code, "EGP" when none is configured.
    virtual std::string currency() const;
    /// What the row shows on the right: `value`, or the amount as "%.2f %s".
    virtual std::string amountText() const;

    std::string cellIdentifier() const override { return "PaymentBreakUpTableViewCell"; }
    std::string rowDescription() const override;
};

} // namespace vorek
