#pragma once
// One line of the cart: the product's image, title and description, the line total with its
// currency, and the quantity between a minus and a plus button. The buttons only report to the
// row; the cart's table builder decides whether the quantity changes.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/cart/CartDetails.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

struct CartTableCells {
    static const std::string cartItem;
};

class CartItemCellViewModel : public RowViewModel {
public:
    using QuantityCallback = std::function<void(const CartItems&, std::int64_t)>;

    CartItemCellViewModel(std::optional<CartItems> item, std::optional<std::int64_t> index)
        : item(std::move(item)), index(index) {}

    /// A copy of the line as it was when the row was built.
    std::optional<CartItems> item;
    /// The line's position in the cart, from 0.
    std::optional<std::int64_t> index;
    QuantityCallback decreaseCartQuantity;
    QuantityCallback increaseCartQuantity;

    /// -1 without an identifier.
    virtual std::int64_t id() const;
    virtual std::string title() const;
    virtual std::string productDescription() const;
    /// 1.0 without a price.
    virtual double price() const;
    /// 1 without a quantity.
    virtual std::int64_t quantity() const;
    virtual std::string productImage() const;
    /// The configured currency, "EGP" without one.
    virtual std::string currency() const;
    virtual double totalPrice() const;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
    /// Hands the line and its index to the minus callback; nothing when either or the callback is absent.
    virtual void subtractQuantityAction();
    virtual void addQuantityAction();
};

class CartItemTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::ImageView> productImageView;
    std::weak_ptr<platform::Label> titleLabel;
    std::weak_ptr<platform::Label> descriptionLabel;
    std::weak_ptr<platform::Label> quantityLabel;
    std::weak_ptr<platform::Label> priceLabel;
    std::weak_ptr<platform::View> divider;
    std::shared_ptr<CartItemCellViewModel> viewModel;

    /// Lays out the row and applies the theme, once per cell.
    CartItemTableViewCell();
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void subtractQuantityButtonAction(const std::shared_ptr<platform::Object>& sender);
    virtual void addQuantityButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    void layoutContent();
    void setupTheme();
    void connectButtons();
    std::weak_ptr<platform::Button> minusButton_;
    std::weak_ptr<platform::Button> plusButton_;
    bool buttonsConnected_ = false;
};

} // namespace vorek
