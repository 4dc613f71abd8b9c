/*
 * Builds and fills a one-line table row with a title on the left and an amount on the right. The
 * constructor creates the views and hands them to the content view, keeping only weak references,
 * so later code locks each one before use. setup accepts one type of row model and takes the
 * right-hand text from its amountText.
 */
#include "sdk/checkout/cells/PaymentBreakUpTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/SDKInitializeModel.hpp"

PLATFORM_REGISTER_CLASS(vorek::PaymentBreakUpTableViewCell)

namespace vorek {

PaymentBreakUpTableViewCell::PaymentBreakUpTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 36));
    selectionStyle = platform::CellSelectionStyle::none;
    auto base = std::make_shared<platform::View>(platform::Rect(0, 0, 375, 36));
    auto title = std::make_shared<platform::Label>(platform::Rect(16, 6, 200, 24));
    // Starts where the title ends (16 + 200 = 216) and stops at 359, which leaves a 16-point
    // margin on the right too.
    auto amount = std::make_shared<platform::Label>(platform::Rect(216, 6, 143, 24));
    amount->textAlignment = platform::TextAlignment::right;
    base->addSubview(title);
    base->addSubview(amount);
    contentView()->addSubview(base);
    baseView = base;
    labelPaymentType = title;
    labelAmount = amount;
}

void PaymentBreakUpTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
}

void PaymentBreakUpTableViewCell::setupTheme() {
    if (auto l = labelPaymentType.lock()) l->textColor = platform::Color::white();
    if (auto l = labelAmount.lock()) l->textColor = platform::Color::white();
}

void PaymentBreakUpTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<PaymentBreakupCellViewModel>(row);
    // A row of another type leaves the cell as it was, texts included.
    if (!model) return;
    auto& style = SDKInitializeModel::shared()->style;
    // The model's own backgroundColor is not read here; without a style the background is set to
    // none.
    if (auto base = baseView.lock()) base->setBackgroundColor(style ? style->primaryColor() : std::nullopt);
    auto title = labelPaymentType.lock();
    auto amount = labelAmount.lock();
    if (title) title->setText(model->title);
    if (amount) amount->setText(model->amountText());
    // Bold rows (the totals) take the heavier font; every row is white.
    for (auto& l : {title, amount}) {
        if (!l) continue;
        l->textColor = platform::Color::white();
        // Set for both cases, so that a cell reused after a bold row returns to the regular font.
        l->font = model->isBold ? platform::Font::boldSystemFont(15) : platform::Font::systemFont(15);
    }
}

} // namespace vorek
