#include "sdk/loyalty/screens/VouchersTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/loyalty/screens/VouchersTableViewCellViewModel.hpp"
#include "sdk/ui_base/ViewExtensions.hpp"

PLATFORM_REGISTER_CLASS(vorek::VouchersTableViewCell)

namespace vorek {

VouchersTableViewCell::VouchersTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 130));
    selectionStyle = platform::CellSelectionStyle::none;
    auto card = std::make_shared<DesignableView>(platform::Rect(16, 8, 343, 114));
    auto label = [](platform::View& parent, double x, double y, double w) {
        auto l = std::make_shared<platform::Label>(platform::Rect(x, y, w, 22));
        parent.addSubview(l);
        return l;
    };
    auto number = label(*card, 16, 10, 150);
    number->accessibilityIdentifier = "voucher-number";
    auto badge = std::make_shared<DesignableView>(platform::Rect(170, 8, 157, 26));
    badge->layer()->cornerRadius = 13;
    card->addSubview(badge);
    auto status = label(*badge, 8, 2, 141);
    auto valueTitle = label(*card, 16, 44, 120);
    auto value = label(*card, 140, 44, 187);
    auto createdTitle = label(*card, 16, 72, 120);
    auto created = label(*card, 140, 72, 187);
    auto spinner = std::make_shared<platform::ActivityIndicatorView>();
    spinner->setFrame(platform::Rect(160, 45, 24, 24));
    card->addSubview(spinner);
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
    if (auto card = baseView.lock()) {
        card->layer()->cornerRadius = 30;
        applyMirtalsShadow(*card);
    }
    setClipsToBounds(false);
    if (auto spinner = activityIndicator.lock()) spinner->setHidesWhenStopped(true);
}

void VouchersTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<VouchersTableViewCellViewModel>(row);
    if (!model) return;
    auto spinner = activityIndicator.lock();
    if (!model->historyVouchersItem) {
        clearAllFields();
        if (spinner) spinner->startAnimating();
        return;
    }
    auto badge = statusView.lock();
    if (badge) badge->setHidden(false);
    if (spinner) spinner->stopAnimating();
    auto set = [](const std::weak_ptr<platform::Label>& label, const std::string& text) {
        if (auto l = label.lock()) l->setText(text);
    };
    set(voucherCodeValueLabel, model->voucherId());
    set(statusLabel, model->statusString());
    if (badge) badge->setBackgroundColor(model->statusColor());
    set(voucherValueLabelTitle, model->voucherValueTitle());
    set(voucherValueLabelValue, model->voucherValueValue());
    set(createdOnTitleLabel, model->createdOnTitle());
    set(createdOnValueLabel, model->createdOnValue());
}

void VouchersTableViewCell::clearAllFields() {
    for (const auto& weak : {voucherCodeValueLabel, statusLabel, voucherValueLabelTitle, voucherValueLabelValue,
                             createdOnTitleLabel, createdOnValueLabel})
        if (auto l = weak.lock()) l->setText(std::string());
    if (auto badge = statusView.lock()) badge->setHidden(true);
}

} // namespace vorek
