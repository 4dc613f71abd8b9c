/*
 * Shows three address-type options as radio buttons and keeps the row's code in step with the
 * taps. The constructor builds the group and awakeFromNib() makes the cell its delegate. The code
 * then travels two ways: setup() turns it into a selected button by position, and
 * didSelectButton() turns a tapped button back into a code.
 */
#include "sdk/address/cells/RadioButtonTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/ShippingConstants.hpp"

PLATFORM_REGISTER_CLASS(vorek::RadioButtonTableViewCell)

namespace vorek {

RadioButtonTableViewCell::RadioButtonTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 60));
    selectionStyle = platform::CellSelectionStyle::none;
    auto group = std::make_shared<platform::RadioButtonGroup>(platform::Rect(16, 8, 343, 44));
    const char* identifiers[] = {"address-type-home", "address-type-work", "address-type-other"};
    // Both arrays share the loop's index, so their order ties each identifier to its outlet and
    // its place on screen.
    std::weak_ptr<platform::RadioButton>* outlets[] = {&buttonOptionA, &buttonOptionB, &buttonOptionC};
    for (int i = 0; i < 3; ++i) {
        // The steps of 114 leave gaps of 4 between buttons 110 wide: they start at 0, 114 and 228,
        // and the last ends at 338, inside the group's 343.
        auto button = std::make_shared<platform::RadioButton>(platform::Rect(i * 114.0, 0, 110, 44));
        button->accessibilityIdentifier = identifiers[i];
        group->addSubview(button);
        *outlets[i] = button;
    }
    contentView()->addSubview(group);
    buttonsContainerView = group;
}

void RadioButtonTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
    if (auto group = buttonsContainerView.lock()) group->setDelegate(sharedAs<RadioButtonTableViewCell>());
}

void RadioButtonTableViewCell::setupTheme() {
    for (auto& weak : {buttonOptionA, buttonOptionB, buttonOptionC})
        if (auto button = weak.lock()) button->setTitleColor(platform::Color::white());
}

void RadioButtonTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<RadioButtonCellViewModel>(row);
    if (!model) return;
    // Must come before updateSelectedAddressType(), which reads the code from viewModel.
    viewModel = model;
    if (auto b = buttonOptionA.lock()) b->setTitle(model->titleOptionA);
    if (auto b = buttonOptionB.lock()) b->setTitle(model->titleOptionB);
    if (auto b = buttonOptionC.lock()) b->setTitle(model->titleOptionC);
    updateSelectedAddressType();
}

void RadioButtonTableViewCell::updateSelectedAddressType() {
    auto group = buttonsContainerView.lock();
    if (!group || !viewModel) return;
    // Positions 0, 1 and 2 must name the same options as the home, work and other branches of
    // didSelectButton().
    switch (viewModel->selectedIndex()) {
    case 0: group->select(buttonOptionA.lock()); break;
    case 1: group->select(buttonOptionB.lock()); break;
    case 2: group->select(buttonOptionC.lock()); break;
    default: break;
    }
}

void RadioButtonTableViewCell::didSelectButton(platform::RadioButtonGroup&, platform::RadioButton& button) {
    if (!viewModel) return;
    // The row keeps the position's code, not the title shown, which follows the language.
    std::optional<AddressCode> code;
    if (&button == buttonOptionA.lock().get()) code = AddressCode::home;
    else if (&button == buttonOptionB.lock().get()) code = AddressCode::work;
    else if (&button == buttonOptionC.lock().get()) code = AddressCode::other;
    // A button that is none of the three leaves the row's type unchanged and the callback
    // uncalled.
    if (!code) return;
    // Stored before the callback runs, so a callback that reads the row finds the new code.
    viewModel->addressType = rawValue(*code);
    if (viewModel->didSelectAddressType) viewModel->didSelectAddressType(*viewModel->addressType);
}

void RadioButtonTableViewCell::didDeselectButton(platform::RadioButtonGroup&, platform::RadioButton&) {}

} // namespace vorek
