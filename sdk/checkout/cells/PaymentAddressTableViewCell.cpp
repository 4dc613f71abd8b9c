/*
 * Shows the delivery address with the receiver's details and, where allowed, a button to change
 * it. The constructor builds the views and the fixed header, waking from the nib styles the button
 * and connects its tap, and setup fills in the row's texts and hides or shows the button. A tap
 * goes to the callback of the row bound last.
 */
#include "sdk/checkout/cells/PaymentAddressTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"

PLATFORM_REGISTER_CLASS(vorek::PaymentAddressTableViewCell)

namespace vorek {

PaymentAddressTableViewCell::PaymentAddressTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 110));
    auto image = std::make_shared<platform::ImageView>(platform::Rect(16, 10, 20, 20));
    auto header = std::make_shared<platform::Label>(platform::Rect(44, 8, 220, 24));
    header->setText(Localized::getString("delivery_address_title"));
    auto change = std::make_shared<platform::Button>(platform::Rect(272, 8, 87, 24));
    change->accessibilityIdentifier = "change-address";
    auto address = std::make_shared<platform::Label>(platform::Rect(16, 40, 343, 40));
    // Zero lifts the limit on lines, so a long address wraps within the label's 40 points of
    // height.
    address->numberOfLines = 0;
    auto details = std::make_shared<platform::Label>(platform::Rect(16, 84, 343, 20));
    // The element type is spelled out because the list mixes image, label and button pointers,
    // from which no common type could be deduced.
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{image, header, change, address, details})
        contentView()->addSubview(v);
    // The content view keeps the views alive; these members only refer to them.
    addressImageView = image;
    headerLabel = header;
    changeAddressButton = change;
    addressLabel = address;
    userDetailLabel = details;
}

void PaymentAddressTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    // The title and its style don't depend on the row, so they are set once here and setup leaves
    // them alone.
    setupTheme();
    if (auto button = changeAddressButton.lock())
        button->addTarget(sharedAs<PaymentAddressTableViewCell>(), &PaymentAddressTableViewCell::changeAddressButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void PaymentAddressTableViewCell::setupTheme() {
    auto button = changeAddressButton.lock();
    if (!button) return;
    // Colour and underline belong to the attributed title, so a new wording has to be set with its
    // attributes again. The green part, 81 of 255, is about 0.32 on the 0 to 1 scale.
    button->setAttributedTitle(platform::AttributedString(
        Localized::getString("change_title"),
        {.foregroundColor = platform::Color::fromComponents(1, 81.0 / 255.0, 0, 1),
         .underline = platform::UnderlineStyle::single}));
}

void PaymentAddressTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<PaymentAddressCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    if (auto l = addressLabel.lock()) l->setText(model->addressToDisplay());
    if (auto l = userDetailLabel.lock()) l->setText(model->userDetails());
    // The flag is written for both outcomes, so a cell that hid its button for one row shows it
    // again for the next changeable one.
    if (auto b = changeAddressButton.lock()) b->setHidden(!model->isChangeable());
}

void PaymentAddressTableViewCell::changeAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    // A tap does nothing before a row is bound or while the row has no callback; calling an empty
    // std::function would throw.
    if (viewModel && viewModel->didSelectChangeAddress) viewModel->didSelectChangeAddress();
}

} // namespace vorek
