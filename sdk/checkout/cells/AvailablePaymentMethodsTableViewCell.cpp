/*
 * Lays out the wallet-app chooser and binds it to its row. setup copies the title, the displayed
 * value and its colour from the model, and a tap on the button runs the model's callback. This
 * cell rewrites its labels only in setup, so a new choice appears once the row is bound again.
 */
#include "sdk/checkout/cells/AvailablePaymentMethodsTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::AvailablePaymentMethodsTableViewCell)

namespace vorek {

AvailablePaymentMethodsTableViewCell::AvailablePaymentMethodsTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 80));
    auto title = std::make_shared<platform::Label>(platform::Rect(16, 8, 343, 24));
    auto selected = std::make_shared<platform::Label>(platform::Rect(16, 40, 343, 32));
    // A clear button over the chooser line.
    auto button = std::make_shared<platform::Button>(platform::Rect(16, 40, 343, 32));
    button->accessibilityIdentifier = "select-wallet-app";
    contentView()->addSubview(title);
    contentView()->addSubview(selected);
    // Added last, so the button lies above the label that has the same frame and receives the
    // touches there.
    contentView()->addSubview(button);
    titleLabel = title;
    selectedTitleLabel = selected;
    selectButton_ = button;
}

void AvailablePaymentMethodsTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    if (auto button = selectButton_.lock())
        button->addTarget(sharedAs<AvailablePaymentMethodsTableViewCell>(),
                          &AvailablePaymentMethodsTableViewCell::selectPaymentMethodButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void AvailablePaymentMethodsTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<AvailablePaymentMethodsCellViewModel>(row);
    // A row of another type leaves the cell as it was, still bound to its earlier model.
    if (!model) return;
    viewModel = model;
    if (auto l = titleLabel.lock()) l->setText(model->title);
    if (auto l = selectedTitleLabel.lock()) {
        // Text and colour are set together on each bind, so a reused cell does not keep the
        // placeholder's colour for a chosen app.
        l->setText(model->selectedValueTitle());
        l->textColor = model->selectedValueTitleColor();
    }
}

void AvailablePaymentMethodsTableViewCell::selectPaymentMethodButtonAction(const std::shared_ptr<platform::Object>&) {
    if (viewModel && viewModel->didSelectAvailablePaymentMehod) viewModel->didSelectAvailablePaymentMehod();
}

} // namespace vorek
