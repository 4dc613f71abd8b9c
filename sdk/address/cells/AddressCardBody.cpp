/*
 * Lays out and fills the address card placed inside a table cell: a title, then captioned name,
 * phone and address rows. The constructor builds the views and sets the fixed captions,
 * applyCardTheme colours them, and showCardTexts writes the values. The members are weak
 * references to views owned by the cell's view tree, so the later calls skip any that no longer
 * exist.
 */
#include "sdk/address/cells/AddressCardBody.hpp"

#include "sdk/core/Localized.hpp"
#include "sdk/ui_base/ThemeColors.hpp"
#include "sdk/ui_base/ViewExtensions.hpp"

namespace vorek {
namespace {

std::shared_ptr<platform::Label> addLabel(platform::View& parent, platform::Rect frame, std::optional<std::string> text = std::nullopt) {
    auto label = std::make_shared<platform::Label>(frame);
    label->setText(std::move(text));
    parent.addSubview(label);
    return label;
}

void paint(const std::weak_ptr<platform::Label>& label, platform::Color color) {
    if (auto l = label.lock()) l->textColor = color;
}

} // namespace

AddressCardBody::AddressCardBody(platform::TableViewCell& cell, const Layout& layout) {
    cell.setFrame(platform::Rect(0, 0, 375, layout.cellHeight));
    cell.selectionStyle = platform::CellSelectionStyle::none;
    // Leaves 16 points at each side (375 - 2 * 16 = 343) and 8 above and below: a cell height of
    // 200 gives a card 184 high.
    auto base = std::make_shared<platform::View>(platform::Rect(16, 8, 343, layout.cellHeight - 16));
    cell.contentView()->addSubview(base);
    baseView = base;
    addressTypeLabel = addLabel(*base, layout.titleFrame);
    // Rows follow each other at 22 points: with a first row at 50, the phone is at 72 and the
    // address at 94. Values start at x 150 and end at 319, which leaves the same 24 points on the
    // right as the captions have on the left.
    const double y = layout.firstRowY;
    nameTitleLabel = addLabel(*base, platform::Rect(24, y, 120, 18), Localized::getString("receiver_name_caption"));
    userNameLabel = addLabel(*base, platform::Rect(150, y, 169, 18));
    phoneNumberTitleLabel = addLabel(*base, platform::Rect(24, y + 22, 120, 18), Localized::getString("mobile_number"));
    userPhoneNumberLabel = addLabel(*base, platform::Rect(150, y + 22, 169, 18));
    addressTitleLabel = addLabel(*base, platform::Rect(24, y + 44, 120, 18), Localized::getString("address_caption"));
    auto address = addLabel(*base, platform::Rect(150, y + 44, 169, 54));
    // Zero lifts the line limit, so a long address wraps within the 54 points, three times the
    // height of the other rows.
    address->numberOfLines = 0;
    addressLabel = address;
}

void AddressCardBody::applyCardTheme(platform::TableViewCell& cell) const {
    auto base = baseView.lock();
    if (base) base->setBackgroundColor(platform::Color::white());
    for (const auto* label : {&addressTypeLabel, &userNameLabel, &userPhoneNumberLabel, &addressLabel})
        paint(*label, customDarkTextColor());
    for (const auto* caption : {&nameTitleLabel, &phoneNumberTitleLabel, &addressTitleLabel})
        paint(*caption, intermidiateTextColor());
    if (base) {
        base->layer()->cornerRadius = 40.0;
        applyMirtalsShadow(*base);
    }
    // The shadow falls outside the card's bounds, and a clipping cell would cut it off at its
    // edges.
    cell.setClipsToBounds(false);
}

// Only the values change here; the captions keep the text set at construction.
void AddressCardBody::showCardTexts(const std::string& title, const std::string& name, const std::string& phone,
                                    const std::string& address) const {
    if (auto l = addressTypeLabel.lock()) l->setText(title);
    if (auto l = userNameLabel.lock()) l->setText(name);
    if (auto l = userPhoneNumberLabel.lock()) l->setText(phone);
    if (auto l = addressLabel.lock()) l->setText(address);
}

} // namespace vorek
