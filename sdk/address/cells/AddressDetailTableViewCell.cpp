#include "sdk/address/cells/AddressDetailTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/ui_base/ThemeColors.hpp"
#include "sdk/ui_base/ViewExtensions.hpp"

PLATFORM_REGISTER_CLASS(vorek::AddressDetailTableViewCell)

namespace vorek {
namespace {

std::shared_ptr<platform::Label> addLabel(platform::View& parent, platform::Rect frame, std::optional<std::string> text = std::nullopt) {
    auto label = std::make_shared<platform::Label>(frame);
    label->setText(std::move(text));
    parent.addSubview(label);
    return label;
}

} // namespace

AddressDetailTableViewCell::AddressDetailTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 220));
    selectionStyle = platform::CellSelectionStyle::none;
    auto base = std::make_shared<platform::View>(platform::Rect(16, 8, 343, 204));
    contentView()->addSubview(base);
    baseView = base;
    addressTypeLabel = addLabel(*base, platform::Rect(24, 12, 295, 22));
    nameTitleLabel = addLabel(*base, platform::Rect(24, 40, 120, 18), Localized::getString("receiver_name_caption"));
    userNameLabel = addLabel(*base, platform::Rect(150, 40, 169, 18));
    phoneNumberTitleLabel = addLabel(*base, platform::Rect(24, 62, 120, 18), Localized::getString("mobile_number"));
    userPhoneNumberLabel = addLabel(*base, platform::Rect(150, 62, 169, 18));
    addressTitleLabel = addLabel(*base, platform::Rect(24, 84, 120, 18), Localized::getString("address_caption"));
    auto address = addLabel(*base, platform::Rect(150, 84, 169, 54));
    address->numberOfLines = 0;
    addressLabel = address;
    auto line = std::make_shared<platform::View>(platform::Rect(24, 146, 295, 1));
    base->addSubview(line);
    divider = line;
    auto editCaption = addLabel(*base, platform::Rect(24, 160, 120, 24));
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
    auto base = baseView.lock();
    if (base) base->setBackgroundColor(platform::Color::white());
    if (auto l = addressTypeLabel.lock()) l->textColor = customDarkTextColor();
    if (auto l = nameTitleLabel.lock()) l->textColor = intermidiateTextColor();
    if (auto l = userNameLabel.lock()) l->textColor = customDarkTextColor();
    if (auto l = phoneNumberTitleLabel.lock()) l->textColor = intermidiateTextColor();
    if (auto l = userPhoneNumberLabel.lock()) l->textColor = customDarkTextColor();
    if (auto l = addressTitleLabel.lock()) l->textColor = intermidiateTextColor();
    if (auto l = addressLabel.lock()) l->textColor = customDarkTextColor();
    if (auto d = divider.lock()) d->setBackgroundColor(lightBorderColor());
    if (auto l = editAddressLabel.lock())
        l->setAttributedText(getAttributedText(Localized::getString("edit_address"), platform::Color::fromComponents(1, 81.0 / 255.0, 0, 1)));
    if (auto b = removeButton_.lock())
        b->setAttributedTitle(getAttributedText(Localized::getString("remove_address"), negationColor()));
    if (base) {
        base->layer()->cornerRadius = 40.0;
        applyMirtalsShadow(*base);
    }
    setClipsToBounds(false);
}

void AddressDetailTableViewCell::applyShadowToViews() {
    applySketchShadow(*layer(), {.color = platform::Color::fromComponents(0, 0, 0, 1), .alpha = 0.1f, .x = 0, .y = 2, .blur = 5, .spread = 0});
}

void AddressDetailTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<AddressDetailCellViewModel>(row);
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
}

void AddressDetailTableViewCell::editAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    // The handler may rebuild the list: keep the row alive while it runs.
    if (auto model = viewModel) model->editAddressTapped(model, index);
}

void AddressDetailTableViewCell::deleteAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    if (auto model = viewModel) model->deleteAddressTapped(model, index);
}

} // namespace vorek
