/*
 * Draws a payment method's row and turns taps into a report to its row model. The constructor
 * builds the views, awakeFromNib styles them and connects the two buttons, and setup stores the
 * model before filling the views from it. Whether the card line shows is decided in
 * showSelectedCard, which records an offset that layoutSubviews later turns into frames. The views
 * are held weakly and the model strongly, so the model lives at least as long as the cell shows
 * it.
 */
#include "sdk/checkout/cells/PaymentMethodTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/ui_base/ThemeColors.hpp"
#include "sdk/ui_base/ViewExtensions.hpp"

PLATFORM_REGISTER_CLASS(vorek::PaymentMethodTableViewCell)

namespace vorek {
namespace {
// The top of the card line when a card is shown; layoutSubviews works out the folded position from
// it.
constexpr double kCardLineTop = 44;
}

PaymentMethodTableViewCell::PaymentMethodTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 96));
    selectionStyle = platform::CellSelectionStyle::none;
    // The inset of 8 and 4 points leaves room around the base view for its shadow.
    auto base = std::make_shared<platform::View>(platform::Rect(8, 4, 359, 88));
    // Under the other controls, so that the card button keeps its own taps.
    auto tapTarget = std::make_shared<platform::Button>(platform::Rect(0, 0, 359, 88));
    auto image = std::make_shared<platform::ImageView>(platform::Rect(16, 16, 24, 24));
    auto name = std::make_shared<platform::Label>(platform::Rect(52, 12, 196, 32));
    auto balance = std::make_shared<platform::Label>(platform::Rect(248, 12, 103, 32));
    balance->accessibilityIdentifier = "payment-method-balance";
    auto card = std::make_shared<platform::Label>(platform::Rect(52, kCardLineTop, 176, 24));
    auto change = std::make_shared<platform::Button>(platform::Rect(228, kCardLineTop, 123, 24));
    change->accessibilityIdentifier = "payment-method-change-card";
    for (auto view : std::initializer_list<std::shared_ptr<platform::View>>{tapTarget, image, name, balance, card, change})
        base->addSubview(view);
    contentView()->addSubview(base);
    baseView = base;
    rowTapTarget_ = tapTarget;
    selectedPaymentMethodImageView_ = image;
    labelPaymentType_ = name;
    loyaltyBalanceLabel = balance;
    selectedCardLabel_ = card;
    changeCardButton = change;
}

void PaymentMethodTableViewCell::awakeFromNib() {
    TableViewCell::awakeFromNib();
    setupTheme();
    // The targets need a shared pointer to this cell, which does not exist yet while the
    // constructor runs, so they are connected here.
    auto self = sharedAs<PaymentMethodTableViewCell>();
    if (auto tap = rowTapTarget_.lock())
        tap->addTarget(self, &PaymentMethodTableViewCell::selectPaymentMethodAction, platform::ControlEvent::touchUpInside);
    if (auto change = changeCardButton.lock())
        change->addTarget(self, &PaymentMethodTableViewCell::changeCardButtonAction, platform::ControlEvent::touchUpInside);
}

void PaymentMethodTableViewCell::setupTheme() {
    if (auto label = labelPaymentType_.lock()) label->textColor = intermidiateTextColor();
    if (auto label = selectedCardLabel_.lock()) label->textColor = intermidiateTextColor();
    if (auto change = changeCardButton.lock()) {
        change->setAttributedTitle(platform::AttributedString(
            Localized::getString("different_card"),
            {.foregroundColor = customDarkTextColor(), .underline = platform::UnderlineStyle::single}));
    }
    if (auto base = baseView.lock()) {
        base->layer()->cornerRadius = 16;
        applyMirtalsShadow(*base);
    }
    setClipsToBounds(false);  // the base view's shadow stays visible
}

void PaymentMethodTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<PaymentMethodCellViewModel>(row);
    // A row of another type changes nothing: the cell keeps its earlier model, and taps go on
    // reporting that model's method.
    if (!model) return;
    // Must be set before the two show methods below, which read the member and not the local
    // model.
    viewModel = model;
    if (auto label = labelPaymentType_.lock()) label->setText(model->name());
    if (auto image = selectedPaymentMethodImageView_.lock()) image->setImage(model->cellImage());
    // The row's tap target is named after its method, so that a script can choose the method.
    if (auto tap = rowTapTarget_.lock()) tap->accessibilityIdentifier = "payment-method-" + model->code();
    showSelectedCard();
    showBalanceIfNeeded();
}

void PaymentMethodTableViewCell::showSelectedCard() {
    const bool show = viewModel && viewModel->isShowSelectedCardNumber();
    if (auto label = selectedCardLabel_.lock())
        label->setText(show ? std::optional<std::string>("xxxx - " + viewModel->selectedCardNumber()) : std::nullopt);
    topConstraintLabelSelectedCard_ = show ? 15 : 0;
    // The button only turns transparent and stays in the view tree, so the next row with a card
    // just raises the alpha again.
    if (auto change = changeCardButton.lock()) change->setAlpha(show ? 1 : 0);
    // The new offset has no effect until layoutSubviews runs, so a layout pass is requested here.
    setNeedsLayout();
}

void PaymentMethodTableViewCell::showBalanceIfNeeded() {
    auto label = loyaltyBalanceLabel.lock();
    if (!label) return;
    const std::string code = viewModel && viewModel->paymentMethod ? viewModel->paymentMethod->code.value_or("") : "";
    // An empty code stands for a row without a method or code and must not match a known method.
    const bool isLoyalty = !code.empty() && code == rawValue(PaymentMethod::loyalty);
    const std::string unit = isLoyalty ? "Points" : "EGP";
    const double balance = viewModel && viewModel->paymentMethod ? viewModel->paymentMethod->balance.value_or(0) : 0;
    // Uses the same test as getBalance, so the text is present in this branch. A loyalty balance
    // of 1500 shows as "1500.0 Points", and the same balance on another method as "1500.0 EGP".
    if (balance > 0) {
        label->setText(viewModel->getBalance().value_or("") + " " + unit);
        label->setHidden(false);
    } else if (isLoyalty || (!code.empty() && code == rawValue(PaymentMethod::cashAccount))) {
        // Loyalty and cash account rows show their zero, so that the customer sees the balance is
        // empty; for other methods the label is hidden.
        label->setText("0 " + unit);
        label->setHidden(false);
    } else {
        label->setHidden(true);  // the text stays as it was
    }
}

void PaymentMethodTableViewCell::selectPaymentMethodAction(const std::shared_ptr<platform::Object>&) {
    if (viewModel) viewModel->paymentMethodTapped();
}

void PaymentMethodTableViewCell::changeCardButtonAction(const std::shared_ptr<platform::Object>& sender) {
    // Takes the same path as a tap on the row, so the receiver is told the method but not which
    // control was used.
    selectPaymentMethodAction(sender);
}

void PaymentMethodTableViewCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    // With a card the top is 44 - 15 + 15 = 44; without one it is 44 - 15 + 0 = 29, which moves
    // the line up by 15 points.
    const double top = kCardLineTop - 15 + topConstraintLabelSelectedCard_;
    if (auto label = selectedCardLabel_.lock()) label->setFrame(platform::Rect(52, top, 176, 24));
    if (auto change = changeCardButton.lock()) change->setFrame(platform::Rect(228, top, 123, 24));
}

} // namespace vorek
