/*
 * Lays out the voucher card in code and switches it between a filled state and a placeholder. The
 * constructor builds the views through the historycard helpers, awakeFromNib styles them, and
 * setup picks the state by whether the row model holds a voucher. Both states set the badge's
 * visibility and the spinner, so a cell can move from either one to the other.
 */
#include "sdk/loyalty/screens/VouchersTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/loyalty/screens/HistoryCard.hpp"
#include "sdk/loyalty/screens/VouchersTableViewCellViewModel.hpp"

PLATFORM_REGISTER_CLASS(vorek::VouchersTableViewCell)

namespace vorek {

VouchersTableViewCell::VouchersTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 130));
    selectionStyle = platform::CellSelectionStyle::none;
    auto card = std::make_shared<DesignableView>(platform::Rect(16, 8, 343, 114));
    const auto label = historycard::addLabel;
    auto number = label(*card, 16, 10, 150);
    number->accessibilityIdentifier = "voucher-number";
    auto badge = std::make_shared<DesignableView>(platform::Rect(170, 8, 157, 26));
    // Half of the badge's 26-point height, which makes its ends semicircles.
    badge->layer()->cornerRadius = 13;
    card->addSubview(badge);
    // The status label is a child of the badge, so hiding the badge hides its text too.
    auto status = label(*badge, 8, 2, 141);
    auto valueTitle = label(*card, 16, 44, 120);
    auto value = label(*card, 140, 44, 187);
    auto createdTitle = label(*card, 16, 72, 120);
    auto created = label(*card, 140, 72, 187);
    auto spinner = historycard::addSpinner(*card, 160, 45);
    contentView()->addSubview(card);
    baseView = card;
    statusView = badge;
    statusLabel = status;
    voucherCodeValueLabel = number;
    voucherValueLabelTitle = valueTitle;
    voucherValueLabelValue = value;
    createdOnTitleLabel = createdTitle;
    createdOnValueLabel = created;
    activityIndicator = spinner;
}

void VouchersTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    historycard::style(*this, baseView, activityIndicator);
}

void VouchersTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<VouchersTableViewCellViewModel>(row);
    if (!model) return;
    auto spinner = activityIndicator.lock();
    // Leave before reading the model's texts: without a voucher they are fallbacks such as "0" and
    // "N/A", which would look like real data.
    if (!model->historyVouchersItem) {
        clearAllFields();
        if (spinner) spinner->startAnimating();
        return;
    }
    auto badge = statusView.lock();
    // Undoes the hiding done by clearAllFields when this cell last showed a placeholder.
    if (badge) badge->setHidden(false);
    if (spinner) spinner->stopAnimating();
    const auto set = historycard::setText;
    set(voucherCodeValueLabel, model->voucherId());
    set(statusLabel, model->statusString());
    // Colour and text both come from the model's status(), so an unknown state gives "N/A" on
    // white.
    if (badge) badge->setBackgroundColor(model->statusColor());
    set(voucherValueLabelTitle, model->voucherValueTitle());
    set(voucherValueLabelValue, model->voucherValueValue());
    set(createdOnTitleLabel, model->createdOnTitle());
    set(createdOnValueLabel, model->createdOnValue());
}

void VouchersTableViewCell::clearAllFields() {
    historycard::clearTexts({voucherCodeValueLabel, statusLabel, voucherValueLabelTitle, voucherValueLabelValue,
                             createdOnTitleLabel, createdOnValueLabel});
    if (auto badge = statusView.lock()) badge->setHidden(true);
}

} // namespace vorek
