/*
 * Builds the courier row's labels in code and fills the three value labels from the model in
 * setup. The captions are looked up once, in the constructor, and setup leaves them alone. The row
 * has no controls of its own, so data only flows from the model to the labels.
 */
#include "sdk/checkout/cells/CourierItemTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"

PLATFORM_REGISTER_CLASS(vorek::CourierItemTableViewCell)

namespace vorek {

CourierItemTableViewCell::CourierItemTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 105));
    // Adds each label to the content view before returning it. That matters because the members
    // are weak: without an owner in the view tree, the label would be gone right after the
    // assignment.
    auto label = [this](platform::Rect frame, std::optional<std::string> text = std::nullopt) {
        auto l = std::make_shared<platform::Label>(frame);
        l->setText(std::move(text));
        contentView()->addSubview(l);
        return l;
    };
    auto image = std::make_shared<platform::ImageView>(platform::Rect(16, 10, 20, 20));
    contentView()->addSubview(image);
    addressImageView = image;
    headerLabel = label(platform::Rect(44, 8, 315, 24), Localized::getString("courier_title"));
    courierName = label(platform::Rect(16, 36, 343, 20));
    courierType = label(platform::Rect(16, 58, 160, 20), Localized::getString("delivery_type_title"));
    courierTypeValue = label(platform::Rect(180, 58, 179, 20));
    shippingFeesTitle = label(platform::Rect(16, 80, 160, 20), Localized::getString("shipping_fees_title"));
    shippingFeesValue = label(platform::Rect(180, 80, 179, 20));
}

void CourierItemTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
}

void CourierItemTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<CourierItemCellViewModel>(row);
    // A row of another type changes nothing, so the labels keep their earlier texts.
    if (!model) return;
    viewModel = model;
    if (auto l = courierName.lock()) l->setText(model->shippingToDisplay());
    if (auto l = shippingFeesValue.lock()) l->setText(model->amountForShipping());
    if (auto l = courierTypeValue.lock()) l->setText(model->typeShipping());
}

} // namespace vorek
