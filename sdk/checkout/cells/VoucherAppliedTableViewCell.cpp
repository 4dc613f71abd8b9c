/*
 * Shows an applied voucher with a button to remove it. The constructor builds the views,
 * awakeFromNib connects the button, and setup stores the model whose callback a tap runs. The cell
 * removes nothing itself.
 */
#include "sdk/checkout/cells/VoucherAppliedTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"

PLATFORM_REGISTER_CLASS(vorek::VoucherAppliedTableViewCell)

namespace vorek {

VoucherAppliedTableViewCell::VoucherAppliedTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 60));
    auto base = std::make_shared<platform::View>(platform::Rect(16, 6, 343, 48));
    auto label = std::make_shared<platform::Label>(platform::Rect(12, 0, 230, 48));
    auto button = std::make_shared<platform::Button>(platform::Rect(250, 6, 85, 36));
    button->setTitle(Localized::getString("remove_title"));
    // Stays the same in every language, unlike the title above.
    button->accessibilityIdentifier = "remove-voucher";
    base->addSubview(label);
    base->addSubview(button);
    contentView()->addSubview(base);
    baseView = base;
    voucherAppliedLabel = label;
    remove_ = button;
}

void VoucherAppliedTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    // Connected here because no shared pointer owns the cell yet while its constructor runs.
    if (auto button = remove_.lock())
        button->addTarget(sharedAs<VoucherAppliedTableViewCell>(), &VoucherAppliedTableViewCell::removeVoucherAction,
                          platform::ControlEvent::touchUpInside);
}

void VoucherAppliedTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<VoucherAppliedCellViewModel>(row);
    if (!model) return;
    // The tap reads the model through this field, so setting up another row redirects the button
    // without a new target.
    viewModel = model;
    if (auto label = voucherAppliedLabel.lock()) label->setText(model->voucherAppliedLabelText());
}

void VoucherAppliedTableViewCell::removeVoucherAction(const std::shared_ptr<platform::Object>&) {
    // A tap before the first setup, or on a model without a callback, does nothing.
    if (viewModel && viewModel->removeVoucherButtonAction) viewModel->removeVoucherButtonAction();
}

} // namespace vorek
