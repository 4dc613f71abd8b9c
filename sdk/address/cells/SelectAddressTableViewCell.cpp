/*
 * Builds the cell's views in code, colours them and fills them from a row. The outlets are weak,
 * so the content view keeps the views alive, and code outside the constructor locks an outlet
 * before using it. awakeFromNib connects the tap, setup puts in a row, and a tap is then passed to
 * the row that was set last.
 */
#include "sdk/address/cells/SelectAddressTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::SelectAddressTableViewCell)

namespace vorek {

SelectAddressTableViewCell::SelectAddressTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 64));
    selectionStyle = platform::CellSelectionStyle::none;
    auto mark = std::make_shared<platform::ImageView>(platform::Rect(16, 20, 24, 24));
    auto title = std::make_shared<platform::Label>(platform::Rect(52, 8, 307, 22));
    auto street = std::make_shared<platform::Label>(platform::Rect(52, 34, 307, 20));
    auto select = std::make_shared<platform::Button>(platform::Rect(0, 0, 375, 64));
    select->accessibilityIdentifier = "select-delivery-address";
    contentView()->addSubview(mark);
    contentView()->addSubview(title);
    contentView()->addSubview(street);
    // Added last so that it lies above the mark and both labels; its frame covers the full 375 by
    // 64, so a tap anywhere on the line reaches it.
    contentView()->addSubview(select);
    toggleImageView = mark;
    titleLabel = title;
    streetLabel = street;
    selectButton_ = select;
}

void SelectAddressTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
    // Connected here rather than in the constructor, where no shared pointer to the cell exists
    // yet to serve as the target.
    if (auto select = selectButton_.lock())
        select->addTarget(sharedAs<SelectAddressTableViewCell>(), &SelectAddressTableViewCell::selectAddressButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void SelectAddressTableViewCell::setupTheme() {
    if (auto l = titleLabel.lock()) l->textColor = intermidiateTextColor();
    if (auto l = streetLabel.lock()) l->textColor = customDarkTextColor();
}

void SelectAddressTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<SelectAddressCellViewModel>(row);
    // A row of another type changes nothing: the cell keeps its earlier row and texts.
    if (!model) return;
    viewModel = model;
    if (auto l = titleLabel.lock()) l->setText(model->userAddress());
    if (auto l = streetLabel.lock()) l->setText(model->completeAddress());
    if (auto image = toggleImageView.lock()) image->setImage(model->cellImage());
}

void SelectAddressTableViewCell::selectAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    // The handler may rebuild the rows: keep this one alive while it runs.
    if (auto model = viewModel) model->selectAddressAction();
}

} // namespace vorek
