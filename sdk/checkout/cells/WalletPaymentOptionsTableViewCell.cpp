/*
 * Builds the two wallet radio buttons in code and links them to a row model in both directions.
 * The constructor makes the view tree, awakeFromNib colours it and makes the cell the group's
 * delegate, and setup then binds a row and shows its titles and pick. A customer's pick comes back
 * through didSelectButton, which passes it to the row model's callback and does not change the
 * model.
 */
#include "sdk/checkout/cells/WalletPaymentOptionsTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::WalletPaymentOptionsTableViewCell)

namespace vorek {

WalletPaymentOptionsTableViewCell::WalletPaymentOptionsTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 104));
    selectionStyle = platform::CellSelectionStyle::none;
    // Each level is inset by 8 at the sides and 4 at top and bottom: 375x104 gives 359x96, then
    // 343x88 for the group. The buttons fill 4 to 44 and 48 to 88.
    auto base = std::make_shared<platform::View>(platform::Rect(8, 4, 359, 96));
    auto title = std::make_shared<platform::Label>(platform::Rect(16, 4, 327, 0));
    auto group = std::make_shared<platform::RadioButtonGroup>(platform::Rect(8, 4, 343, 88));
    auto a = std::make_shared<platform::RadioButton>(platform::Rect(8, 4, 327, 40));
    a->accessibilityIdentifier = "wallet-option-notification";
    auto b = std::make_shared<platform::RadioButton>(platform::Rect(8, 48, 327, 40));
    b->accessibilityIdentifier = "wallet-option-qr";
    group->addSubview(a);
    group->addSubview(b);
    base->addSubview(title);
    base->addSubview(group);
    contentView()->addSubview(base);
    // These members are weak and the locals end with the constructor, so the cell reaches its
    // views only while the view tree holds them.
    baseView = base;
    labelTitle = title;
    containerView = group;
    optionAButton = a;
    optionBButton = b;
}

void WalletPaymentOptionsTableViewCell::awakeFromNib() {
    TableViewCell::awakeFromNib();
    // Called here and not in the constructor, where an override in a derived class would not be
    // reached.
    setupTheme();
    if (auto group = containerView.lock()) group->setDelegate(sharedAs<WalletPaymentOptionsTableViewCell>());
}

void WalletPaymentOptionsTableViewCell::setupTheme() {
    for (auto& weak : {optionAButton, optionBButton})
        if (auto button = weak.lock()) button->setTitleColor(customDarkTextColor());
}

void WalletPaymentOptionsTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<WalletPaymentOptionsCellViewModel>(row);
    // A row of another kind leaves the earlier model, titles and pick in place.
    if (!model) return;
    // Must be set before updateSelectedPaymentType, which reads the pick from this field.
    viewModel = model;
    if (auto a = optionAButton.lock()) a->setTitle(model->titleOptionA);
    if (auto b = optionBButton.lock()) b->setTitle(model->titleOptionB);
    updateSelectedPaymentType();
}

void WalletPaymentOptionsTableViewCell::updateSelectedPaymentType() {
    auto group = containerView.lock();
    if (!group) return;
    const int index = viewModel ? viewModel->selectedIndex() : -1;
    if (index == 0) group->select(optionAButton.lock());
    else if (index == 1) group->select(optionBButton.lock());
    else group->select(nullptr);  // both off
}

void WalletPaymentOptionsTableViewCell::didSelectButton(platform::RadioButtonGroup&, platform::RadioButton& button) {
    if (!viewModel || !viewModel->didSelectWalletPaymentType) return;
    // Buttons are told apart by address; a button that is neither of the two reports nothing.
    if (&button == optionAButton.lock().get()) viewModel->didSelectWalletPaymentType(WalletPaymentMethods::notification);
    else if (&button == optionBButton.lock().get()) viewModel->didSelectWalletPaymentType(WalletPaymentMethods::scanQR);
}

} // namespace vorek
