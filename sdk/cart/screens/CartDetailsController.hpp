#pragma once
// The cart's table builder: the active orders (one stepper row per line under a titled header)
// and the amounts (subtotal, tax, total). A step within the quantity limits writes a changed copy
// of the line into the cart, which leads the screen to rebuild the table.
#include "sdk/checkout/cells/PaymentBreakUpTableViewCell.hpp"
#include "sdk/checkout/cells/PaymentBreakupCellViewModel.hpp"
#include "sdk/cart/screens/CartDetailsViewModel.hpp"
#include "sdk/cart/screens/CartItemTableViewCell.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace vorek {

class CartDetailsController : public TableBuilder, public std::enable_shared_from_this<CartDetailsController> {
public:
    explicit CartDetailsController(std::shared_ptr<CartDetailsViewModel> viewModel = std::make_shared<CartDetailsViewModel>());

    const std::shared_ptr<CartDetailsViewModel> viewModel;
    const std::int64_t maxQuantity = 10;
    const std::int64_t minQuantity = 1;

    /// Rebuilds both sections from the current lines into `viewModel->sectionViewModels`.
    void buildViewModels() override;
    /// The titled header for a text-only section; none otherwise.
    std::shared_ptr<platform::View> sectionView(const std::shared_ptr<SectionViewModel>& section) override;

private:
    virtual SectionModel getActiveOrderSectionModel();
    virtual std::vector<std::shared_ptr<RowViewModel>> getActiveOrdersVM();
    virtual std::shared_ptr<CartItemCellViewModel> getCartItem(const CartItems& item, std::int64_t index);
    virtual void updateActiveOrder(const CartItems& item, std::int64_t quantity, std::int64_t index);
    virtual std::vector<std::shared_ptr<RowViewModel>> getPaymentBreakUpsVM();
    virtual double getSubTotal();
};

} // namespace vorek
