/*
 * Lays out three label-and-field pairs side by side, fills them from a row model and writes edited
 * text back to that same model. The constructor builds the views, awakeFromNib() colours them and
 * makes the cell the fields' delegate, and setup() binds a row. From then on the shared viewModel
 * links both directions: textFieldDidEndEditing() stores into it what a later setup() with that
 * row shows again.
 */
#include "sdk/address/cells/MultipleTextInputTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/address/cells/InputFieldLook.hpp"

PLATFORM_REGISTER_CLASS(vorek::MultipleTextInputTableViewCell)

namespace vorek {
namespace {

// Absent values are written as an empty text and the default keyboard, not skipped, so a cell that
// is set up again keeps nothing from its previous row. A null title still lets the field be
// filled.
void fill(platform::Label* title, platform::TextField* field, const std::optional<std::string>& text,
          const std::optional<std::string>& value, std::optional<platform::KeyboardType> keyboard, std::optional<bool> isRequired) {
    if (title) title->setText(titleWithMarker(text, isRequired));
    if (!field) return;
    field->setText(value.value_or(""));
    field->keyboardType = keyboard.value_or(platform::KeyboardType::defaultType);
}

} // namespace

MultipleTextInputTableViewCell::MultipleTextInputTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 92));
    selectionStyle = platform::CellSelectionStyle::none;
    // The content view must take the label and the field before the lambda returns: the outlets
    // are weak, and the local shared pointers end here.
    auto pair = [this](double x, const char* identifier, std::weak_ptr<platform::Label>& title, std::weak_ptr<platform::TextField>& field) {
        auto label = std::make_shared<platform::Label>(platform::Rect(x, 8, 109, 20));
        auto input = std::make_shared<platform::TextField>(platform::Rect(x, 36, 109, 48));
        input->accessibilityIdentifier = identifier;
        contentView()->addSubview(label);
        contentView()->addSubview(input);
        title = label;
        field = input;
    };
    // The columns are 109 wide with gaps of 8: 16 + 109 + 8 = 133, 133 + 109 + 8 = 250, and the
    // last ends at 359, leaving 16 of the 375.
    pair(16, "building", titleBuilding, inputTextFieldBuilding);
    pair(133, "floor", titleFloor, inputTextFieldFloor);
    pair(250, "apartment", titleApartment, inputTextFieldApartment);
}

void MultipleTextInputTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
    auto self = sharedAs<MultipleTextInputTableViewCell>();
    for (auto& weak : {inputTextFieldBuilding, inputTextFieldFloor, inputTextFieldApartment})
        if (auto field = weak.lock()) field->setDelegate(self);
}

void MultipleTextInputTableViewCell::setupTheme() {
    for (auto& weak : {titleBuilding, titleFloor, titleApartment})
        if (auto title = weak.lock()) title->textColor = platform::Color::white();
    for (auto& weak : {inputTextFieldBuilding, inputTextFieldFloor, inputTextFieldApartment})
        if (auto field = weak.lock()) applyInputFieldLook(*field);
}

void MultipleTextInputTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    // A row of another type leaves the cell as it was, its earlier viewModel included.
    auto model = std::dynamic_pointer_cast<MultipleTextInputCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    auto& m = *model;
    fill(titleBuilding.lock().get(), inputTextFieldBuilding.lock().get(), m.titleBuilding, m.inputValueBuilding,
         m.keyBoardTypeBuilding, m.isBuildingRequired);
    fill(titleFloor.lock().get(), inputTextFieldFloor.lock().get(), m.titleFloor, m.inputValueFloor, m.keyBoardTypeFloor,
         m.isFloorRequired);
    fill(titleApartment.lock().get(), inputTextFieldApartment.lock().get(), m.titleApartment, m.inputValueApartment,
         m.keyBoardTypeApartment, m.isApartmentRequired);
}

void MultipleTextInputTableViewCell::textFieldDidBeginEditing(platform::TextField&) {}

void MultipleTextInputTableViewCell::textFieldDidEndEditing(platform::TextField& field) {
    if (!viewModel) return;
    // The field is told apart by object identity. An expired outlet locks to null and so matches
    // no field.
    if (&field == inputTextFieldBuilding.lock().get()) viewModel->inputValueBuilding = field.text();
    else if (&field == inputTextFieldFloor.lock().get()) viewModel->inputValueFloor = field.text();
    else if (&field == inputTextFieldApartment.lock().get()) viewModel->inputValueApartment = field.text();
}

} // namespace vorek
