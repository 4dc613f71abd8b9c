/*
 * Turns the cart's lines into the two table sections and handles the quantity steps made in the
 * rows. A step goes from the row's callback to updateActiveOrder, which replaces the line in the
 * view model's cartItems. Observers of cartItems are expected to call buildViewModels, which
 * creates fresh rows and amounts. The controller thus keeps no copy of the cart, and the rows
 * reflect the lines present at the last build.
 */
#include "sdk/cart/screens/CartDetailsController.hpp"

#include "sdk/checkout/ChoosePaymentMethodHeader.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/DecimalAmount.hpp"

namespace vorek {

// A null view model is replaced by a new one, so the other methods use the member without checking
// it.
CartDetailsController::CartDetailsController(std::shared_ptr<CartDetailsViewModel> viewModel)
    : viewModel(viewModel ? std::move(viewModel) : std::make_shared<CartDetailsViewModel>()) {
    // The catalogue pairs each row type with its cell, so a new kind of row also needs an entry
    // here.
    catalogue_.add<CartItemCellViewModel, CartItemTableViewCell>();
    catalogue_.add<PaymentBreakupCellViewModel, PaymentBreakUpTableViewCell>();
}

void CartDetailsController::buildViewModels() {
    auto orders = makeSection({.rowViewModels = getActiveOrdersVM(),
                               .isEnable = true,
                               .sectionHeight = 50,
                               .sectionModel = getActiveOrderSectionModel(),
                               .sectionType = SectionType::textOnly});
    auto amounts = makeSection({.rowViewModels = getPaymentBreakUpsVM(),
                                .isEnable = false,
                                .sectionHeight = 0,
                                .sectionType = SectionType::noText});
    // Both sections are published in one assignment, so observers do not see the orders without
    // their matching amounts.
    viewModel->sectionViewModels.setValue({orders, amounts});
}

std::shared_ptr<platform::View> CartDetailsController::sectionView(const std::shared_ptr<SectionViewModel>& section) {
    if (!section || section->sectionType != SectionType::textOnly) return nullptr;
    auto view = ChoosePaymentMethodHeader::createView(section);
    // The 10 points match the gap below the title; a view of another type is returned without this
    // adjustment.
    if (auto header = std::dynamic_pointer_cast<ChoosePaymentMethodHeader>(view)) header->bottomConstraintLabelHeader = 10;
    return view;
}

SectionModel CartDetailsController::getActiveOrderSectionModel() {
    return SectionModel(Localized::getString("active_orders"), std::nullopt, std::nullopt, nullptr);
}

std::vector<std::shared_ptr<RowViewModel>> CartDetailsController::getActiveOrdersVM() {
    std::vector<std::shared_ptr<RowViewModel>> rows;
    const auto& lines = viewModel->cartItems.value();
    // Each row receives its position in the list, which updateActiveOrder later uses to find the
    // line, so rows must be rebuilt if lines are inserted, removed or reordered.
    for (std::size_t i = 0; i < lines.size(); ++i) rows.push_back(getCartItem(lines[i], static_cast<std::int64_t>(i)));
    return rows;
}

std::shared_ptr<CartItemCellViewModel> CartDetailsController::getCartItem(const CartItems& item, std::int64_t index) {
    auto row = std::make_shared<CartItemCellViewModel>(item, index);
    // The table's sections own the rows and the screen owns the builder: both are held weakly here.
    std::weak_ptr<CartItemCellViewModel> weakRow = row;
    // If no shared_ptr owns the controller, this reference is empty and the steps do nothing.
    std::weak_ptr<CartDetailsController> weakSelf = weak_from_this();
    row->decreaseCartQuantity = [weakRow, weakSelf](const CartItems& line, std::int64_t at) {
        auto row = weakRow.lock();
        auto self = weakSelf.lock();
        if (!row || !self) return;
        const auto quantity = row->quantity();
        // At quantity 2 a step writes 1; at 1 the test 1 > 1 fails and the cart stays unchanged.
        if (quantity > self->minQuantity) self->updateActiveOrder(line, quantity - 1, at);
    };
    row->increaseCartQuantity = [weakRow, weakSelf](const CartItems& line, std::int64_t at) {
        auto row = weakRow.lock();
        auto self = weakSelf.lock();
        if (!row || !self) return;
        const auto quantity = row->quantity();
        // At quantity 9 a step writes 10; at 10 the test 10 < 10 fails, so no update is sent.
        if (quantity < self->maxQuantity) self->updateActiveOrder(line, quantity + 1, at);
    };
    return row;
}

void CartDetailsController::updateActiveOrder(const CartItems& item, std::int64_t quantity, std::int64_t index) {
    auto changed = item;
    changed.quantity = quantity;
    auto lines = viewModel->cartItems.value();
    // The negative check comes first because casting a negative index to size_t would give a huge
    // number. An index outside the list leaves the cart unchanged and notifies nobody.
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) return;
    lines[static_cast<std::size_t>(index)] = changed;
    // The whole list is set anew, rather than edited in place, so that the observers of cartItems
    // learn of the change.
    viewModel->cartItems.setValue(std::move(lines));
}

// Tax is shown as 0.0, so the total row repeats the subtotal, in bold.
std::vector<std::shared_ptr<RowViewModel>> CartDetailsController::getPaymentBreakUpsVM() {
    const double subTotal = getSubTotal();
    return {std::make_shared<PaymentBreakupCellViewModel>(Localized::getString("subtotal"), subTotal),
            std::make_shared<PaymentBreakupCellViewModel>(Localized::getString("tax"), 0.0),
            std::make_shared<PaymentBreakupCellViewModel>(Localized::getString("total"), subTotal, true)};
}

// Three pieces at 19.99 plus a line priced 5 with no quantity give 59.97 + 5 = 64.97. Unlike the
// bill upload's total, this sum includes no courier fee.
double CartDetailsController::getSubTotal() {
    DecimalAmount total;
    for (const auto& line : viewModel->cartItems.value())
        total += DecimalAmount(line.price.value_or(0.0)).times(line.quantity.value_or(1));
    return total.roundedToMinorUnit();
}

} // namespace vorek
