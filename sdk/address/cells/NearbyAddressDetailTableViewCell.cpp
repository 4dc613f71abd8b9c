/*
 * Adds a select button to the shared card body and binds the card to a row. The constructor
 * creates the button, awakeFromNib() connects its tap, and setup() stores the row and copies its
 * texts and mark into the views. A tap goes to the stored row, so one that comes before any
 * setup() does nothing.
 */
#include "sdk/address/cells/NearbyAddressDetailTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::NearbyAddressDetailTableViewCell)

namespace vorek {

NearbyAddressDetailTableViewCell::NearbyAddressDetailTableViewCell()
    : AddressCardBody(*this, {.cellHeight = 170, .titleFrame = platform::Rect(56, 12, 263, 24), .firstRowY = 44}) {
    // The select mark sits before the title, at the card's leading edge.
    auto select = std::make_shared<platform::Button>(platform::Rect(24, 12, 24, 24));
    // The button spans 24 to 48 across, which leaves a gap of 8 before the title at 56.
    select->accessibilityIdentifier = "select-address";
    if (auto base = baseView.lock()) base->insertSubview(select, 0);
    selectAddressButton = select;
}

void NearbyAddressDetailTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    applyCardTheme(*this);
    if (auto select = selectAddressButton.lock())
        select->addTarget(sharedAs<NearbyAddressDetailTableViewCell>(), &NearbyAddressDetailTableViewCell::selectAddressButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void NearbyAddressDetailTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<NearbyAddressCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    showCardTexts(model->addressTitle(), model->name(), model->phoneNumber(), model->completeAddress());
    // The mark is read from the row here and nowhere else, so a changed selection shows after
    // another setup().
    if (auto b = selectAddressButton.lock()) b->setImage(model->cellImage());
}

void NearbyAddressDetailTableViewCell::selectAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    // The handler may rebuild the rows: keep this one alive while it runs.
    if (auto model = viewModel) model->addressSelectionTapped();
}

} // namespace vorek
