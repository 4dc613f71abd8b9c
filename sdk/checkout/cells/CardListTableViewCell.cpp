/*
 * Lays out one saved card on a rounded base view, themes it on waking and fills it from its row in
 * setup. The selection mark and brand image come ready from the model, so the cell compares no
 * cards itself. A tap goes to the model's cardActionTapped and redraws nothing here; a changed
 * selection shows when setup runs again.
 */
#include "sdk/checkout/cells/CardListTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::CardListTableViewCell)

namespace vorek {

CardListTableViewCell::CardListTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 76));
    auto base = std::make_shared<platform::View>(platform::Rect(16, 6, 343, 64));
    auto brand = std::make_shared<platform::ImageView>(platform::Rect(16, 20, 36, 24));
    auto number = std::make_shared<platform::Label>(platform::Rect(64, 8, 180, 24));
    auto owner = std::make_shared<platform::Label>(platform::Rect(64, 34, 180, 20));
    auto expires = std::make_shared<platform::Label>(platform::Rect(250, 20, 40, 24));
    // These frames are relative to the base view: the mark ends at 303 + 24 = 327, which leaves 16
    // of the base's 343 points on the right.
    auto mark = std::make_shared<platform::ImageView>(platform::Rect(303, 20, 24, 24));
    auto button = std::make_shared<platform::Button>(platform::Rect(0, 0, 343, 64));
    button->accessibilityIdentifier = "select-card";
    // The order is the stacking order. The button covers the whole base and comes last, so a touch
    // anywhere on the card reaches it and not the views below.
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{brand, number, owner, expires, mark, button})
        base->addSubview(v);
    contentView()->addSubview(base);
    baseView = base;
    cardTypeImageView = brand;
    cardNumberLabel = number;
    cardOwnerName = owner;
    expiresInLabel = expires;
    selectCardImageView = mark;
    select_ = button;
}

void CardListTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
    if (auto button = select_.lock())
        button->addTarget(sharedAs<CardListTableViewCell>(), &CardListTableViewCell::selectCardButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void CardListTableViewCell::setupTheme() {
    if (auto base = baseView.lock()) {
        base->setBackgroundColor(platform::Color::white());
        // Just under half the base's height of 64, so the short ends look almost semicircular.
        base->layer()->cornerRadius = 30;
        // The design's literal: components on the 0...1 scale as written, so they clamp.
        base->layer()->shadowColor = platform::Color::fromComponents(219, 99, 68, 0.09);
    }
    if (auto l = cardNumberLabel.lock()) l->textColor = customDarkTextColor();
    if (auto l = expiresInLabel.lock()) l->textColor = customDarkTextColor();
}

void CardListTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<CardListCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    // Only the last four digits reach the label: digits "1234" show as "xxxx-1234".
    if (auto l = cardNumberLabel.lock()) l->setText("xxxx-" + model->lastFourDigits());
    if (auto v = selectCardImageView.lock()) v->setImage(model->cellImage());
    if (auto v = cardTypeImageView.lock()) v->setImage(model->brandImage());
    if (auto l = expiresInLabel.lock()) l->setText(model->expiresIn());
}

void CardListTableViewCell::selectCardButtonAction(const std::shared_ptr<platform::Object>&) {
    if (viewModel) viewModel->cardActionTapped();
}

} // namespace vorek
