/*
 * Builds the voucher row in code, wires its button once the cell is awake and binds a row model in
 * setup. A tap goes from the button to validateButton, which passes the field's current text to
 * the callback on the bound model. The view tree keeps the subviews alive while the members only
 * watch them, so each use locks first. Until setup has accepted a model, a tap has no effect.
 */
#include "sdk/checkout/cells/AddVoucherTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"

PLATFORM_REGISTER_CLASS(vorek::AddVoucherTableViewCell)

namespace vorek {

AddVoucherTableViewCell::AddVoucherTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 72));
    auto frameView = std::make_shared<platform::View>(platform::Rect(16, 12, 240, 48));
    auto field = std::make_shared<platform::TextField>(platform::Rect(12, 0, 216, 48));
    field->placeholder = Localized::getString("voucher_code_placeholder");
    field->accessibilityIdentifier = "voucher-code";
    frameView->addSubview(field);
    auto button = std::make_shared<platform::Button>(platform::Rect(268, 12, 91, 48));
    button->setTitle(Localized::getString("validate_title"));
    button->accessibilityIdentifier = "validate-voucher";
    contentView()->addSubview(frameView);
    contentView()->addSubview(button);
    addVoucherFieldBaseView = frameView;
    voucherCodeTextField = field;
    validate_ = button;
}

void AddVoucherTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    if (auto frameView = addVoucherFieldBaseView.lock()) {
        frameView->layer()->cornerRadius = 15;
        frameView->layer()->borderWidth = 1;
        frameView->layer()->borderColor = platform::Color::fromComponents(0.769, 0.776, 0.776, 1);
    }
    // The target is added here because no shared_ptr owns the cell yet while its constructor runs.
    if (auto button = validate_.lock())
        button->addTarget(sharedAs<AddVoucherTableViewCell>(), &AddVoucherTableViewCell::validateButton,
                          platform::ControlEvent::touchUpInside);
}

void AddVoucherTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<AddVoucherCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    // Both branches set interaction and alpha, so a cell that was dimmed recovers when it is bound
    // to an undimmed row. Only the dimmed branch touches the text; an undimmed setup leaves a
    // typed code in place.
    if (model->dimmed.value_or(false)) {
        if (auto field = voucherCodeTextField.lock()) field->setText(std::string());
        userInteractionEnabled = false;
        contentView()->setAlpha(0.2);
    } else {
        userInteractionEnabled = true;
        contentView()->setAlpha(1.0);
    }
}

void AddVoucherTableViewCell::validateButton(const std::shared_ptr<platform::Object>&) {
    auto field = voucherCodeTextField.lock();
    if (!field || !viewModel || !viewModel->validateCouponButtonAction) return;
    viewModel->validateCouponButtonAction(field->text());
}

} // namespace vorek
