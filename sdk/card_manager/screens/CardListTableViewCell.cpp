/*
 * Builds a card row in code and fills it from a view model. The constructor makes the subviews and
 * hands them to the panel, which keeps them alive; the fields that point at them are weak, so a
 * use locks the field first and skips a view that has gone. Setup can rebind the cell to another
 * row, and a tap on the covering button goes to whichever view model was bound last.
 */
#include "sdk/card_manager/screens/CardListTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::CardListTableViewCell)

namespace vorek {

CardListTableViewCell::CardListTableViewCell() {
    // The panel sits centred in the 375 by 72 cell: 16 + 343 + 16 across and 4 + 64 + 4 down.
    setFrame(platform::Rect(0, 0, 375, 72));
    auto panel = std::make_shared<platform::View>(platform::Rect(16, 4, 343, 64));
    auto brand = std::make_shared<platform::ImageView>(platform::Rect(12, 16, 48, 32));
    auto number = std::make_shared<platform::Label>(platform::Rect(72, 10, 180, 22));
    auto expiry = std::make_shared<platform::Label>(platform::Rect(72, 34, 180, 20));
    auto owner = std::make_shared<platform::Label>(platform::Rect(72, 34, 0, 0));
    auto mark = std::make_shared<platform::ImageView>(platform::Rect(303, 20, 24, 24));
    auto cover = std::make_shared<platform::Button>(panel->bounds());
    cover->accessibilityIdentifier = "card-list-select";
    // The button goes in last, so it lies above the others and its panel-sized frame takes the
    // taps.
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{brand, number, expiry, owner, mark, cover})
        panel->addSubview(v);
    contentView()->addSubview(panel);
    baseView = panel;
    cardTypeImageView = brand;
    cardNumberLabel = number;
    expiresInLabel = expiry;
    cardOwnerName = owner;
    selectCardImageView = mark;
    selectButton_ = cover;
    setupTheme();
}

void CardListTableViewCell::setupTheme() {
    if (auto panel = baseView.lock()) {
        panel->setBackgroundColor(platform::Color::white());
        panel->layer()->cornerRadius = 30;
        // The colour literal's components are written on the 0-to-1 scale and clamp to it.
        panel->layer()->shadowColor = platform::Color::fromComponents(219, 99, 68, 0.09);
    }
    if (auto l = cardNumberLabel.lock()) l->textColor = customDarkTextColor();
    if (auto l = expiresInLabel.lock()) l->textColor = customDarkTextColor();
}

void CardListTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    // A row of another kind leaves the cell as it was, with its previous texts and view model.
    auto card = std::dynamic_pointer_cast<CardListCellViewModel>(row);
    if (!card) return;
    // The flag keeps the target to one addition, however many rows the cell is set up for.
    if (!wired_) {
        if (auto b = selectButton_.lock())
            b->addTarget(sharedAs<CardListTableViewCell>(), &CardListTableViewCell::selectCardButtonAction,
                         platform::ControlEvent::touchUpInside);
        wired_ = true;
    }
    viewModel = card;
    if (auto l = cardNumberLabel.lock()) l->setText("xxxx-" + card->lastFourDigits());
    if (auto i = selectCardImageView.lock()) i->setImage(card->cellImage());
    if (auto i = cardTypeImageView.lock()) i->setImage(card->brandImage());
    if (auto l = expiresInLabel.lock()) l->setText(card->expiresIn());
}

void CardListTableViewCell::selectCardButtonAction(const std::shared_ptr<platform::Object>&) {
    if (viewModel) viewModel->cardActionTapped();
}

} // namespace vorek
