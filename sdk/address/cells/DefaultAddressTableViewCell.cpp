/*
 * Lays out the default-address row and handles its tap. The cell keeps no on/off state of its own:
 * `setup` and the tap action both take the mark from the shared row, so the flag survives when the
 * cell is given another row. The tap is connected in `awakeFromNib`, once a shared pointer to the
 * cell can exist.
 */
#include "sdk/address/cells/DefaultAddressTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::DefaultAddressTableViewCell)

namespace vorek {

DefaultAddressTableViewCell::DefaultAddressTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 48));
    selectionStyle = platform::CellSelectionStyle::none;
    auto image = std::make_shared<platform::ImageView>(platform::Rect(16, 12, 24, 24));
    auto title = std::make_shared<platform::Label>(platform::Rect(52, 12, 307, 24));
    // The control covers the mark and the title.
    auto toggle = std::make_shared<platform::Button>(platform::Rect(16, 8, 343, 32));
    toggle->accessibilityIdentifier = "default-address-toggle";
    contentView()->addSubview(image);
    contentView()->addSubview(title);
    contentView()->addSubview(toggle);
    toggleImageView = image;
    titleLabel = title;
    toggleButton_ = toggle;
}

void DefaultAddressTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
    if (auto toggle = toggleButton_.lock())
        toggle->addTarget(sharedAs<DefaultAddressTableViewCell>(), &DefaultAddressTableViewCell::toggleDefaultAddressButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void DefaultAddressTableViewCell::setupTheme() {
    if (auto title = titleLabel.lock()) title->textColor = platform::Color::white();
}

void DefaultAddressTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    // A row of another type leaves the previous row and its look in place.
    auto model = std::dynamic_pointer_cast<DefaultAddressCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    if (auto title = titleLabel.lock()) title->setText(model->title.value_or(""));
    if (auto image = toggleImageView.lock()) image->setImage(model->cellImage());
}

void DefaultAddressTableViewCell::toggleDefaultAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    // The flip must come first, since the image and the report both read the flag: a tap on an off
    // row sets it to true, shows "selected_card" and reports true. Without a row the mark is
    // cleared and nothing is reported.
    if (viewModel) viewModel->isDefaultAddress = !viewModel->isDefaultAddress;
    if (auto image = toggleImageView.lock()) image->setImage(viewModel ? viewModel->cellImage() : nullptr);
    if (viewModel) viewModel->toggleDefaultAddressAction();
}

} // namespace vorek
