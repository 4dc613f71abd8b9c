/*
 * Shows a suggestion's two texts beside a button that chooses it. The constructor places the
 * views, awakeFromNib() connects the button to the cell, and setup() stores the row that
 * selectAddressButtonAction() later forwards the tap to.
 */
#include "sdk/address/cells/PreferredLocationTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::PreferredLocationTableViewCell)

namespace vorek {

PreferredLocationTableViewCell::PreferredLocationTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 64));
    auto main = std::make_shared<platform::Label>(platform::Rect(16, 8, 299, 22));
    auto secondary = std::make_shared<platform::Label>(platform::Rect(16, 34, 299, 20));
    secondary->font = platform::Font::systemFont(13);
    // The labels end at 315 and the button starts at 323, a gap of 8; it ends at 359, 16 short of
    // the edge. With a height of 32 at 16 it is centred in the 64.
    auto select = std::make_shared<platform::Button>(platform::Rect(323, 16, 36, 32));
    select->accessibilityIdentifier = "choose-place";
    contentView()->addSubview(main);
    contentView()->addSubview(secondary);
    contentView()->addSubview(select);
    labelAddress = main;
    labelSecondaryAddress = secondary;
    selectButton_ = select;
}

void PreferredLocationTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    if (auto select = selectButton_.lock())
        select->addTarget(sharedAs<PreferredLocationTableViewCell>(), &PreferredLocationTableViewCell::selectAddressButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void PreferredLocationTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<PreferredLocationCellViewModel>(row);
    // Another type of row changes neither the texts nor the row a tap reaches.
    if (!model) return;
    viewModel = model;
    if (auto l = labelAddress.lock()) l->setText(model->location_name());
    if (auto l = labelSecondaryAddress.lock()) l->setText(model->secondary_text());
}

void PreferredLocationTableViewCell::selectAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    // The handler may replace the rows: keep this one alive while it runs.
    if (auto model = viewModel) model->selectAddressAction();
}

} // namespace vorek
