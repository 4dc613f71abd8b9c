/*
 * Builds a centred title above a bold value and fills both from an order row. The views are made
 * once in the constructor, and setup only replaces their texts, so one cell can serve several rows
 * in turn.
 */
#include "sdk/checkout/cells/OrderNumberTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::OrderNumberTableViewCell)

namespace vorek {

OrderNumberTableViewCell::OrderNumberTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 72));
    // The margins are equal on both sides: 375 - 2 x 16 gives 343 for the base, and 343 - 2 x 12
    // gives 319 for the labels.
    auto base = std::make_shared<platform::View>(platform::Rect(16, 4, 343, 64));
    auto title = std::make_shared<platform::Label>(platform::Rect(12, 6, 319, 24));
    title->textAlignment = platform::TextAlignment::center;
    auto value = std::make_shared<platform::Label>(platform::Rect(12, 34, 319, 24));
    value->textAlignment = platform::TextAlignment::center;
    value->font = platform::Font::boldSystemFont(17);
    base->addSubview(title);
    base->addSubview(value);
    contentView()->addSubview(base);
    baseView = base;
    titleLabel = title;
    valueLabel = value;
}

void OrderNumberTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<OrderCellViewModel>(row);
    // A row of another type changes nothing, so the earlier model and texts stay.
    if (!model) return;
    viewModel = model;
    if (auto l = titleLabel.lock()) l->setText(model->title);
    if (auto l = valueLabel.lock()) l->setText(model->value);
}

} // namespace vorek
