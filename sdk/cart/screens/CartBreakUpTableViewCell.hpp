#pragma once
// One line of the cart's amounts (subtotal, tax, total): a title and an amount with the currency.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

class CartBreakUpCellViewModel : public RowViewModel {
public:
    CartBreakUpCellViewModel(std::string title, double price, bool isBold = false,
                             std::optional<platform::Color> backgroundColor = std::nullopt)
        : title(std::move(title)), price(price), isBold(isBold), backgroundColor(backgroundColor) {}

    std::string title;
    double price;
    bool isBold;
    std::optional<platform::Color> backgroundColor;

    /// The amount with two decimals and the configured currency ("EGP" without one).
    virtual std::string priceText() const;
    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
};

class CartBreakUpTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    CartBreakUpTableViewCell();
    std::weak_ptr<platform::Label> titleLabel;
    std::weak_ptr<platform::Label> priceLabel;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
};

/// The titled header of the cart's active orders.
class CartSectionHeader : public platform::View, public SectionHeaderView<CartSectionHeader> {
public:
    CartSectionHeader();
    std::weak_ptr<platform::Label> titleLabel;
    void setup(const std::shared_ptr<SectionViewModel>& viewModel) override;
};

} // namespace vorek
