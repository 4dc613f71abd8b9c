/*
 * Builds the card's divider and its edit and remove controls on the body laid out by
 * `AddressCardBody`, then fills the card from a row. The constructor makes the views,
 * `awakeFromNib` colours them and connects the taps, and `setup` stores the row and writes its
 * texts. A tap goes from the button to the stored row, which passes its address and this cell's
 * `index` to the handler.
 */
#include "sdk/address/cells/AddressDetailTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/ui_base/ThemeColors.hpp"
#include "sdk/ui_base/ViewExtensions.hpp"

PLATFORM_REGISTER_CLASS(vorek::AddressDetailTableViewCell)

namespace vorek {

// `TableViewCell` comes first among the bases, so it is already built when `AddressCardBody`
// receives `*this`. A height of 220 less 8 points above and below leaves a card 204 high, and the
// controls below end at 160 + 24 = 184, inside it.
AddressDetailTableViewCell::AddressDetailTableViewCell()
    : AddressCardBody(*this, {.cellHeight = 220, .titleFrame = platform::Rect(24, 12, 295, 22), .firstRowY = 40}) {
    // Used without a check, so the `AddressCardBody` constructor must have set `baseView` to a
    // view that is still alive. Frames below are relative to that card, not to the cell.
    auto base = baseView.lock();
    auto line = std::make_shared<platform::View>(platform::Rect(24, 146, 295, 1));
    base->addSubview(line);
    divider = line;
    auto editCaption = std::make_shared<platform::Label>(platform::Rect(24, 160, 120, 24));
    base->addSubview(editCaption);
    editAddressLabel = editCaption;
    // The edit control lies over its caption; the remove control carries its own caption.
    auto edit = std::make_shared<platform::Button>(platform::Rect(24, 160, 120, 24));
    edit->accessibilityIdentifier = "edit-address";
    base->addSubview(edit);
    editButton_ = edit;
    auto remove = std::make_shared<platform::Button>(platform::Rect(199, 160, 120, 24));
    remove->accessibilityIdentifier = "remove-address";
    base->addSubview(remove);
    removeButton_ = remove;
}

void AddressDetailTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
    applyShadowToViews();
    // The targets need a shared pointer to this cell, which does not exist while the constructor
    // runs, so the wiring waits until here.
    auto self = sharedAs<AddressDetailTableViewCell>();
    if (auto b = editButton_.lock())
        b->addTarget(self, &AddressDetailTableViewCell::editAddressButtonAction, platform::ControlEvent::touchUpInside);
    if (auto b = removeButton_.lock())
        b->addTarget(self, &AddressDetailTableViewCell::deleteAddressButtonAction, platform::ControlEvent::touchUpInside);
}

platform::AttributedString AddressDetailTableViewCell::getAttributedText(const std::string& text, platform::Color color) {
    return platform::AttributedString(text, {.foregroundColor = color, .underline = platform::UnderlineStyle::single});
}

void AddressDetailTableViewCell::setupTheme() {
    applyCardTheme(*this);
    if (auto d = divider.lock()) d->setBackgroundColor(lightBorderColor());
    // The edit text sits on the label because the edit button over it has no title; the remove
    // button carries its own. Green at 81 / 255, about 0.32, with full red makes an orange.
    if (auto l = editAddressLabel.lock())
        l->setAttributedText(getAttributedText(Localized::getString("edit_address"), platform::Color::fromComponents(1, 81.0 / 255.0, 0, 1)));
    if (auto b = removeButton_.lock())
        b->setAttributedTitle(getAttributedText(Localized::getString("remove_address"), negationColor()));
}

void AddressDetailTableViewCell::applyShadowToViews() {
    applySketchShadow(*layer(), {.color = platform::Color::fromComponents(0, 0, 0, 1), .alpha = 0.1f, .x = 0, .y = 2, .blur = 5, .spread = 0});
}

// A row of another type is ignored, and the card keeps its earlier row and texts.
void AddressDetailTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<AddressDetailCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    showCardTexts(model->addressTitle(), model->name(), model->phoneNumber(), model->completeAddress());
}

void AddressDetailTableViewCell::editAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    // The handler may rebuild the list: keep the row alive while it runs.
    if (auto model = viewModel) model->editAddressTapped(model, index);
}

void AddressDetailTableViewCell::deleteAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    // The local copy keeps the row alive during the handler, as in the edit action, even if the
    // cell is given another row meanwhile.
    if (auto model = viewModel) model->deleteAddressTapped(model, index);
}

} // namespace vorek
