/*
 * Turns one cart line into a table row: the row model derives the texts and the line total from
 * its copy of the line, and the cell displays them. The cell builds its views once and takes a row
 * whenever setup is called, so one cell can show different rows in turn. A tap goes from the
 * button to the cell, then to the row model it currently holds, and from there to the callback
 * stored on that model. No quantity is changed along this path; a new figure appears when setup
 * runs with a row that carries it.
 */
#include "sdk/cart/screens/CartItemTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "platform/widgets/ImageLoader.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/DecimalAmount.hpp"
#include "sdk/core/MinorUnit.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <cstdio>

PLATFORM_REGISTER_CLASS(vorek::CartItemTableViewCell)

namespace vorek {

namespace {
// `value` in piastres (rounded on its decimal value) with two decimals in the C locale, as long as
// it takes: the widest double needs over three hundred digits, so no fixed buffer holds every amount.
std::string cartTwoDecimals(double amount) {
    // Rounding comes before formatting because the double nearest to 2.675 lies slightly below it,
    // so "%.2f" alone would print 2.67 instead of 2.68.
    const double value = roundedToMinorUnit(amount);
    // With a null buffer snprintf writes nothing and returns the length without the terminator, or
    // a negative number on failure, which ends in empty text.
    const int length = std::snprintf(nullptr, 0, "%.2f", value);
    if (length <= 0) return std::string();
    // One byte more than the text for the terminator that snprintf writes, removed again by
    // pop_back: "8.03" has length 4, is written into 5 bytes and is returned with size 4.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.2f", value);
    text.pop_back();
    return text;
}
} // namespace

std::int64_t CartItemCellViewModel::id() const { return item && item->id ? *item->id : -1; }
std::string CartItemCellViewModel::title() const { return item ? item->productTitle.value_or("") : ""; }
std::string CartItemCellViewModel::productDescription() const {
    return item ? item->productDescription.value_or("") : "";
}
// The fallbacks of price and quantity are both 1, so a line that has neither shows a total of
// 1.00.
double CartItemCellViewModel::price() const { return item && item->price ? *item->price : 1.0; }
std::int64_t CartItemCellViewModel::quantity() const { return item && item->quantity ? *item->quantity : 1; }
std::string CartItemCellViewModel::productImage() const { return item ? item->productImage.value_or("") : ""; }
std::string CartItemCellViewModel::currency() const {
    return VorekSDKConfigurationManager::shared()->currency.value_or(Currency::egp);
}
// On the decimal values, as the sub-total sums them: 2.675 x 3 is 8.025, shown 8.03 above it.
double CartItemCellViewModel::totalPrice() const { return DecimalAmount(price()).times(quantity()).toDouble(); }

std::string CartItemCellViewModel::cellIdentifier() const { return CartTableCells::cartItem; }

// A row titled Tea with quantity 2 and price 12.5 reads: title="Tea" quantity=2 total=25.00.
// Quotes inside a title are not escaped.
std::string CartItemCellViewModel::rowDescription() const {
    return "title=\"" + title() + "\" quantity=" + std::to_string(quantity()) + " total=" + cartTwoDecimals(totalPrice());
}

void CartItemCellViewModel::subtractQuantityAction() {
    if (!item || !index || !decreaseCartQuantity) return;
    // The local copy keeps the callable alive while it runs, even if the callback assigns another
    // one to the member or clears it.
    auto callback = decreaseCartQuantity;
    callback(*item, *index);
}

// Mirrors the minus action and passes the same unchanged line: the receiver gets the old quantity
// and has to work out the new one.
void CartItemCellViewModel::addQuantityAction() {
    if (!item || !index || !increaseCartQuantity) return;
    auto callback = increaseCartQuantity;
    callback(*item, *index);
}

// The layout has to come before the theme, because setupTheme skips views that do not exist yet.
// The buttons are left unconnected here, since no shared pointer owns the cell during
// construction.
CartItemTableViewCell::CartItemTableViewCell() {
    selectionStyle = platform::CellSelectionStyle::none;
    setFrame(platform::Rect(0, 0, 375, 110));
    layoutContent();
    setupTheme();
}

void CartItemTableViewCell::layoutContent() {
    auto content = contentView();
    // The base view leaves 8 points on both sides of the 375 wide cell (8 + 359 + 8) and ends at y
    // 104, so the divider at 106 lies below it and within the height of 110.
    auto base = std::make_shared<platform::View>(platform::Rect(8, 4, 359, 100));
    auto image = std::make_shared<platform::ImageView>(platform::Rect(8, 8, 72, 72));
    image->contentMode = platform::ContentMode::scaleAspectFit;
    auto title = std::make_shared<platform::Label>(platform::Rect(92, 8, 180, 22));
    title->font = platform::Font::boldSystemFont(15);
    auto description = std::make_shared<platform::Label>(platform::Rect(92, 32, 180, 20));
    auto price = std::make_shared<platform::Label>(platform::Rect(92, 60, 120, 22));
    auto minus = std::make_shared<platform::Button>(platform::Rect(240, 60, 28, 28));
    minus->setTitle(std::string("-"));
    minus->accessibilityIdentifier = "cart-item-minus";
    auto quantity = std::make_shared<platform::Label>(platform::Rect(270, 60, 40, 28));
    quantity->accessibilityIdentifier = "cart-item-quantity";
    auto plus = std::make_shared<platform::Button>(platform::Rect(312, 60, 28, 28));
    plus->setTitle(std::string("+"));
    plus->accessibilityIdentifier = "cart-item-plus";
    auto line = std::make_shared<platform::View>(platform::Rect(8, 106, 359, 1));
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{image, title, description, price, minus,
                                                                          quantity, plus})
        base->addSubview(v);
    content->addSubview(base);
    content->addSubview(line);
    // The view members are weak, so once the local pointers are gone the view tree must keep the
    // views alive. Later uses lock them first and skip a view that no longer exists.
    baseView = base;
    productImageView = image;
    titleLabel = title;
    descriptionLabel = description;
    priceLabel = price;
    quantityLabel = quantity;
    divider = line;
    minusButton_ = minus;
    plusButton_ = plus;
}

void CartItemTableViewCell::connectButtons() {
    // Targets need the cell's own shared pointer, which exists only once the cell is owned.
    if (buttonsConnected_) return;
    // setup calls this for each cart row the cell takes, and the flag keeps the targets from being
    // added again on later calls.
    buttonsConnected_ = true;
    auto self = sharedAs<CartItemTableViewCell>();
    if (auto minus = minusButton_.lock())
        minus->addTarget(self, &CartItemTableViewCell::subtractQuantityButtonAction, platform::ControlEvent::touchUpInside);
    if (auto plus = plusButton_.lock())
        plus->addTarget(self, &CartItemTableViewCell::addQuantityButtonAction, platform::ControlEvent::touchUpInside);
}

void CartItemTableViewCell::setupTheme() {
    if (auto v = baseView.lock()) v->setBackgroundColor(lightBackgroundColor());
    if (auto l = titleLabel.lock()) l->textColor = customDarkTextColor();
    if (auto l = descriptionLabel.lock()) l->textColor = intermidiateTextColor();
    if (auto l = quantityLabel.lock()) l->textColor = customDarkTextColor();
    if (auto v = divider.lock()) v->setBackgroundColor(darkBorderColor());
}

// A null row or one of another type returns before anything is touched, so the cell keeps its
// earlier contents and row model.
void CartItemTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto cartRow = std::dynamic_pointer_cast<CartItemCellViewModel>(row);
    if (!cartRow) return;
    // The button handlers read this member at the time of the tap. Replacing it is enough to send
    // later taps to the new row without connecting the buttons again.
    viewModel = cartRow;
    connectButtons();
    // The loader cancels the view's earlier load, shows no image at once and sets the product's
    // when it arrives; an address that is no URL shows none.
    if (auto image = productImageView.lock()) {
        auto loader = platform::ImageLoader::shared();
        loader->setIndicator(image, platform::ActivityIndicatorStyle::gray);
        loader->setImage(image, platform::URL::fromString(cartRow->productImage()));
    }
    if (auto l = titleLabel.lock()) l->setText(cartRow->title());
    if (auto l = descriptionLabel.lock()) l->setText(cartRow->productDescription());
    // The label shows the total of the line, not the unit price: 12.5 with quantity 2 in EGP gives
    // "25.00 EGP".
    if (auto l = priceLabel.lock()) l->setText(cartTwoDecimals(cartRow->totalPrice()) + " " + cartRow->currency());
    if (auto l = quantityLabel.lock()) l->setText(std::to_string(cartRow->quantity()));
    // Each row's steppers answer to their own names ("cart-item-plus-0", ...).
    const auto position = cartRow->index ? std::to_string(*cartRow->index) : std::string("none");
    // Replaces the plain identifier from the layout, or that of the row shown before. A row
    // without an index ends in "-none".
    if (auto b = minusButton_.lock()) b->accessibilityIdentifier = "cart-item-minus-" + position;
    if (auto b = plusButton_.lock()) b->accessibilityIdentifier = "cart-item-plus-" + position;
}

void CartItemTableViewCell::subtractQuantityButtonAction(const std::shared_ptr<platform::Object>&) {
    if (viewModel) viewModel->subtractQuantityAction();
}

void CartItemTableViewCell::addQuantityButtonAction(const std::shared_ptr<platform::Object>&) {
    if (viewModel) viewModel->addQuantityAction();
}

// Set up during static initialization, so static initializers in other source files must not rely
// on it being ready.
const std::string CartTableCells::cartItem = "CartItemTableViewCell";

} // namespace vorek
