#include "sdk/address/cells/NearbyAddressDetailTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/ui_base/ThemeColors.hpp"
#include "sdk/ui_base/ViewExtensions.hpp"

PLATFORM_REGISTER_CLASS(vorek::NearbyAddressDetailTableViewCell)

namespace vorek {
namespace {

std::shared_ptr<platform::Label> addLabel(platform::View& parent, platform::Rect frame, std::optional<std::string> text = std::nullopt) {
    auto label = std::make_shared<platform::Label>(frame);
    label->setText(std::move(text));
    parent.addSubview(label);
    return label;
}

} // namespace

NearbyAddressDetailTableViewCell::NearbyAddressDetailTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 170));
    selectionStyle = platform::CellSelectionStyle::none;
    auto base = std::make_shared<platform::View>(platform::Rect(16, 8, 343, 154));
    contentView()->addSubview(base);
    baseView = base;
    auto select = std::make_shared<platform::Button>(platform::Rect(24, 12, 24, 24));
    select->accessibilityIdentifier = "select-address";
    base->addSubview(select);
    selectAddressButton = select;
    addressTypeLabel = addLabel(*base, platform::Rect(56, 12, 263, 24));
    nameTitleLabel = addLabel(*base, platform::Rect(24, 44, 120, 18), Localized::getString("receiver_name_caption"));
    userNameLabel = addLabel(*base, platform::Rect(150, 44, 169, 18));
    phoneNumberTitleLabel = addLabel(*base, platform::Rect(24, 66, 120, 18), Localized::getString("mobile_number"));
    userPhoneNumberLabel = addLabel(*base, platform::Rect(150, 66, 169, 18));
    addressTitleLabel = addLabel(*base, platform::Rect(24, 88, 120, 18), Localized::getString("address_caption"));
    auto address = addLabel(*base, platform::Rect(150, 88, 169, 54));
    address->numberOfLines = 0;
    addressLabel = address;
}

void NearbyAddressDetailTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
    if (auto select = selectAddressButton.lock())
        select->addTarget(sharedAs<NearbyAddressDetailTableViewCell>(), &NearbyAddressDetailTableViewCell::selectAddressButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void NearbyAddressDetailTableViewCell::setupTheme() {
    auto base = baseView.lock();
    if (base) base->setBackgroundColor(platform::Color::white());
    if (auto l = addressTypeLabel.lock()) l->textColor = customDarkTextColor();
    if (auto l = nameTitleLabel.lock()) l->textColor = intermidiateTextColor();
    if (auto l = userNameLabel.lock()) l->textColor = customDarkTextColor();
    if (auto l = phoneNumberTitleLabel.lock()) l->textColor = intermidiateTextColor();
    if (auto l = userPhoneNumberLabel.lock()) l->textColor = customDarkTextColor();
    if (auto l = addressTitleLabel.lock()) l->textColor = intermidiateTextColor();
    if (auto l = addressLabel.lock()) l->textColor = customDarkTextColor();
    if (base) {
        base->layer()->cornerRadius = 40.0;
        applyMirtalsShadow(*base);
    }
    setClipsToBounds(false);
}

void NearbyAddressDetailTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<NearbyAddressCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    auto title = model->addressTitle();
    auto name = model->name();
    auto phone = model->phoneNumber();
    auto address = model->completeAddress();
    if (auto l = addressTypeLabel.lock()) l->setText(title);
    if (auto l = userNameLabel.lock()) l->setText(name);
    if (auto l = userPhoneNumberLabel.lock()) l->setText(phone);
    if (auto l = addressLabel.lock()) l->setText(address);
    if (auto b = selectAddressButton.lock()) b->setImage(model->cellImage());
}

void NearbyAddressDetailTableViewCell::selectAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    // The handler may rebuild the rows: keep this one alive while it runs.
    if (auto model = viewModel) model->addressSelectionTapped();
}

} // namespace vorek
