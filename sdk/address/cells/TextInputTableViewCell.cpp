/*
 * Shows one editable value of a row and carries edits and taps back to it. setup copies the row's
 * title, text, keyboard type and identifiers into the views; the cell is also the field's
 * delegate, so the end of editing writes the text back to the same row. Begin-editing and button
 * events end in the row's callbacks, and do nothing while no row is set.
 */
#include "sdk/address/cells/TextInputTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/address/cells/InputFieldLook.hpp"

PLATFORM_REGISTER_CLASS(vorek::TextInputTableViewCell)

namespace vorek {

TextInputTableViewCell::TextInputTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 92));
    selectionStyle = platform::CellSelectionStyle::none;
    auto title = std::make_shared<platform::Label>(platform::Rect(16, 8, 343, 20));
    auto field = std::make_shared<platform::TextField>(platform::Rect(16, 36, 287, 48));
    field->accessibilityIdentifier = "text-input";
    // The field ends at 16 + 287 = 303, which leaves a gap of 8 before the button at 311; the
    // button ends at 359, level with the title's right edge.
    auto done = std::make_shared<platform::Button>(platform::Rect(311, 36, 48, 48));
    done->accessibilityIdentifier = "text-input-right-button";
    done->setTitle("›");
    contentView()->addSubview(title);
    contentView()->addSubview(field);
    contentView()->addSubview(done);
    titleLabel = title;
    inputTextField = field;
    doneButton = done;
}

void TextInputTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
    auto self = sharedAs<TextInputTableViewCell>();
    if (auto field = inputTextField.lock()) field->setDelegate(self);
    if (auto done = doneButton.lock())
        done->addTarget(self, &TextInputTableViewCell::doneButtonAction, platform::ControlEvent::touchUpInside);
}

void TextInputTableViewCell::setupTheme() {
    if (auto title = titleLabel.lock()) title->textColor = platform::Color::white();
    if (auto field = inputTextField.lock()) applyInputFieldLook(*field);
}

void TextInputTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<TextInputCellViewModel>(row);
    // The cell keeps its earlier row when the new one is no text input row, so later edits still
    // go to that earlier row.
    if (!model) return;
    viewModel = model;
    if (auto title = titleLabel.lock()) title->setText(titleWithMarker(model->title, model->isRequired));
    if (auto field = inputTextField.lock()) {
        // An absent value clears the field, and an absent keyboard type goes back to the default;
        // otherwise a reused cell would show what the previous row left behind.
        field->setText(model->inputValue.value_or(""));
        field->keyboardType = model->keyBoardType.value_or(platform::KeyboardType::defaultType);
    }
    if (auto done = doneButton.lock()) done->setAlpha(model->rightButtonAlpha());
    // A row with the identifier "city" names its field "city" and its button "city-button"; an
    // empty identifier brings back the constructor's names.
    const std::string name = model->identifier.empty() ? "text-input" : model->identifier;
    if (auto field = inputTextField.lock()) field->accessibilityIdentifier = name;
    if (auto done = doneButton.lock()) done->accessibilityIdentifier = model->identifier.empty() ? "text-input-right-button" : name + "-button";
}

void TextInputTableViewCell::doneButtonAction(const std::shared_ptr<platform::Object>&) {
    if (viewModel && viewModel->didSelectRightButton) viewModel->didSelectRightButton();
}

void TextInputTableViewCell::textFieldDidBeginEditing(platform::TextField&) {
    if (!(viewModel && viewModel->isPicker.value_or(false))) return;
    // A picker row offers its choices instead of a keyboard: let go of the field first, so the
    // row holds the field's text when its owner opens the picker.
    endEditing(true);
    // The row is tested again because ending the edit can run delegate code in between.
    if (viewModel && viewModel->didSelectPicker) viewModel->didSelectPicker();
}

void TextInputTableViewCell::textFieldDidEndEditing(platform::TextField& field) {
    if (viewModel) viewModel->inputValue = field.text();
}

} // namespace vorek
