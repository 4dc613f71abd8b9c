/*
 * Builds the saved-card cell in code, fills it from a row and passes the remove tap to that row's
 * view model. The constructor creates and colours the views once, while `setup` runs for a row to
 * be shown and replaces the view model, so a tap acts on the card set last. The view tree owns the
 * subviews; the members refer to them weakly and are locked before use.
 */
#include "sdk/card_manager/screens/SavedCardsTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/ui_base/ThemeColors.hpp"
#include "sdk/ui_base/ViewExtensions.hpp"

PLATFORM_REGISTER_CLASS(vorek::SavedCardsTableViewCell)

namespace vorek {

SavedCardsTableViewCell::SavedCardsTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 150));
    selectionStyle = platform::CellSelectionStyle::none;
    // The margins are 16 at the sides and 8 above and below: 375 - 32 = 343 wide, 150 - 16 = 134
    // high.
    auto panel = std::make_shared<platform::View>(platform::Rect(16, 8, 343, 134));
    auto image = std::make_shared<platform::ImageView>(platform::Rect(16, 16, 48, 32));
    auto name = std::make_shared<platform::Label>(platform::Rect(16, 56, 311, 22));
    auto number = std::make_shared<platform::Label>(platform::Rect(16, 82, 200, 22));
    number->accessibilityIdentifier = "saved-card-number";
    auto expiry = std::make_shared<platform::Label>(platform::Rect(16, 106, 200, 20));
    auto remove = std::make_shared<platform::Button>(platform::Rect(231, 96, 96, 30));
    remove->setTitle(Localized::getString("remove_card"));
    remove->accessibilityIdentifier = "saved-card-remove";
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{image, name, number, expiry, remove})
        panel->addSubview(v);
    contentView()->addSubview(panel);
    baseView = panel;
    cardTypeImageView = image;
    expireInTitle = name;
    cardNumberLabel = number;
    expiresInLabel = expiry;
    removeButton_ = remove;
    // Has to follow the assignments above, since it reaches the views through those members and
    // skips the ones not set.
    setupTheme();
}

void SavedCardsTableViewCell::setupTheme() {
    if (auto panel = baseView.lock()) {
        panel->setBackgroundColor(platform::Color::white());
        panel->layer()->cornerRadius = 30;
        applyMirtalsShadow(*panel);
    }
    if (auto l = expireInTitle.lock()) l->textColor = customDarkTextColor();
    if (auto l = cardNumberLabel.lock()) l->textColor = customLightTextColor();
    if (auto l = expiresInLabel.lock()) l->textColor = customLightTextColor();
    if (auto b = removeButton_.lock()) b->setTitleColor(negationColor());
    // The shadow falls outside the panel, and clipping would cut it at the cell's edge.
    setClipsToBounds(false);
}

void SavedCardsTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto card = std::dynamic_pointer_cast<SavedCardsCellViewModel>(row);
    // A row of another type leaves the cell as it was, with its former card.
    if (!card) return;
    if (!wired_) {
        // The button's target needs the cell's own shared pointer, which exists only once the
        // table holds the cell.
        if (auto b = removeButton_.lock())
            b->addTarget(sharedAs<SavedCardsTableViewCell>(), &SavedCardsTableViewCell::removeCardButtonAction,
                         platform::ControlEvent::touchUpInside);
        wired_ = true;
    }
    viewModel = card;
    if (auto l = cardNumberLabel.lock()) l->setText("xxxx-" + card->lastFourDigits());
    if (auto i = cardTypeImageView.lock()) i->setImage(card->brandImage());
    if (auto l = expiresInLabel.lock()) l->setText(card->expiresIn());
    if (auto l = expireInTitle.lock()) {
        // The name comes from the launch's customer, not from the card, so it is the same on each
        // row.
        auto customer = SDKInitializeModel::shared()->customer;
        l->setText(customer ? customer->customerName() : std::nullopt);
    }
}

void SavedCardsTableViewCell::removeCardButtonAction(const std::shared_ptr<platform::Object>&) {
    if (viewModel) viewModel->removecardAction();
}

} // namespace vorek
