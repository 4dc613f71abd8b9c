/*
 * Lays out an offer tile in code, styles it and connects its buy button on waking, then fills it
 * from a tile view model. The cell keeps the model it was last given, and a tap on the button is
 * forwarded to that model, which reports the offer. The views are held weakly and locked at each
 * use, while the model is held strongly.
 */
#include "sdk/loyalty/screens/ProgramVouchersCollectionViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/ui_base/ViewExtensions.hpp"

PLATFORM_REGISTER_CLASS(vorek::ProgramVouchersCollectionViewCell)

namespace vorek {

ProgramVouchersCollectionViewCell::ProgramVouchersCollectionViewCell() : style(SDKInitializeModel::shared()->style) {
    setFrame(platform::Rect(0, 0, 180, 120));
    auto card = std::make_shared<platform::View>(platform::Rect(0, 0, 180, 120));
    auto value = std::make_shared<platform::Label>(platform::Rect(12, 10, 156, 28));
    value->accessibilityIdentifier = "offer-value";
    auto cost = std::make_shared<platform::Label>(platform::Rect(12, 42, 156, 22));
    auto buy = std::make_shared<platform::Button>(platform::Rect(12, 74, 156, 34));
    buy->accessibilityIdentifier = "offer-buy";
    // The element type is spelled out because the three pointers have different types and a plain
    // braced list could not be deduced.
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{value, cost, buy}) card->addSubview(v);
    contentView()->addSubview(card);
    baseView = card;
    cashAmountLabel = value;
    loyaltyPointCostLabel = cost;
    createVoucherBtn = buy;
}

void ProgramVouchersCollectionViewCell::awakeFromNib() {
    platform::CollectionViewCell::awakeFromNib();
    if (auto card = baseView.lock()) {
        card->layer()->cornerRadius = 30;
        applyMirtalsShadow(*card);
    }
    // The card fills the whole 180 by 120 cell, so its shadow falls outside the cell's bounds and
    // clipping would cut it off.
    setClipsToBounds(false);
    if (auto buy = createVoucherBtn.lock()) {
        buy->layer()->cornerRadius = 15;
        buy->layer()->borderWidth = 1;
        // Without a style, or without a primary color in it, the title and border colors are both
        // passed on as unset.
        auto primary = style ? style->primaryColor() : std::nullopt;
        buy->setTitleColor(primary, platform::ControlState::normal);
        buy->layer()->borderColor = primary;
        buy->setBackgroundColor(platform::Color::white());
        // Connected here and not in setup(), which runs again for each reuse and would add the
        // target again. The constructor is too early, since no shared pointer to the cell exists
        // there yet.
        buy->addTarget(sharedAs<ProgramVouchersCollectionViewCell>(),
                       &ProgramVouchersCollectionViewCell::createVoucherButtonAction,
                       platform::ControlEvent::touchUpInside);
    }
}

void ProgramVouchersCollectionViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<ProgramVouchersCollectionCellViewModel>(row);
    if (!model) return;
    // Replaces the model of the earlier row, so a reused tile reports the offer it now shows.
    programVoucherItem = model;
    if (auto b = createVoucherBtn.lock()) b->setTitle(model->attributedString(), platform::ControlState::normal);
    if (auto l = cashAmountLabel.lock()) l->setText(model->discountAmountLabelText());
    if (auto l = loyaltyPointCostLabel.lock()) l->setText(model->pointsText());
}

void ProgramVouchersCollectionViewCell::createVoucherButtonAction(const std::shared_ptr<platform::Object>&) {
    // There is no model until the first successful setup(), and a tap before that does nothing.
    if (programVoucherItem) programVoucherItem->createVoucherTapped();
}

} // namespace vorek
