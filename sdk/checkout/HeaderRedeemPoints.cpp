/*
 * Shows the customer's points with their money value and lets an arrow button open or close the
 * section. The constructor lays out the parts, awakeFromNib connects the button, and setup fills
 * the texts from the section's view model. A tap flips the state held here, swaps the arrow and
 * then tells the callback; the rows themselves are left to whoever set that callback.
 */
#include "sdk/checkout/HeaderRedeemPoints.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/checkout/cells/CellTexts.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

PLATFORM_REGISTER_CLASS(vorek::HeaderRedeemPoints)

namespace vorek {

HeaderRedeemPoints::HeaderRedeemPoints() : platform::View(platform::Rect(0, 0, 375, 100)) {
    auto base = std::make_shared<platform::View>(platform::Rect(0, 0, 375, 100));
    auto title = std::make_shared<platform::Label>(platform::Rect(16, 12, 300, 24));
    title->font = platform::Font::boldSystemFont(17);
    auto points = std::make_shared<platform::Label>(platform::Rect(16, 48, 300, 40));
    points->numberOfLines = 0;
    auto arrow = std::make_shared<platform::ImageView>(ImageClass::getImage("up_arrow"));
    arrow->setFrame(platform::Rect(331, 12, 24, 24));
    auto button = std::make_shared<platform::Button>(platform::Rect(323, 4, 40, 40));
    button->accessibilityIdentifier = "redeem-points-arrow";
    // The button goes in last so that it lies over the arrow and receives the touches. Its 40 by
    // 40 area and the 24 by 24 image share the centre (343, 24), which gives the arrow a larger
    // target.
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{title, points, arrow, button}) base->addSubview(v);
    addSubview(base);
    baseView = base;
    headerLabel = title;
    labelAvailableRedeemPoints = points;
    arrowImageView = arrow;
    redeemPointsButton = button;
}

std::shared_ptr<platform::View> HeaderRedeemPoints::createView(const std::shared_ptr<SectionViewModel>& viewModel) {
    auto view = createSectionView(rawValue(PaymentMethodsView::redeemPointsHeader), viewModel);
    return std::dynamic_pointer_cast<HeaderRedeemPoints>(view) ? view : nullptr;
}

void HeaderRedeemPoints::awakeFromNib() {
    platform::View::awakeFromNib();
    setupTheme();
    // Connected here because a shared pointer to the view cannot be had while its constructor is
    // still running.
    if (auto button = redeemPointsButton.lock())
        button->addTarget(sharedAs<HeaderRedeemPoints>(), &HeaderRedeemPoints::redeemPointsButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void HeaderRedeemPoints::setupTheme() {
    if (auto base = baseView.lock()) base->setBackgroundColor(platform::Color::white());
}

void HeaderRedeemPoints::setup(const std::shared_ptr<SectionViewModel>& section) {
    auto model = std::dynamic_pointer_cast<HeaderRedeemPointsViewModel>(section);
    // Leaves the earlier texts and view model untouched when the section is of another kind or
    // null.
    if (!model) return;
    viewModel = model;
    if (auto label = headerLabel.lock())
        label->setText(model->sectionModel ? model->sectionModel->sectionTitle : std::nullopt);
    if (auto label = labelAvailableRedeemPoints.lock()) {
        // Reads as the points first and their value after the equals sign. Missing points or value
        // show as 0, and a missing currency falls back to Currency::egp.
        label->setText(Localized::getString("you_have") + ", " + defaultDecimalText(model->points().value_or(0.0)) + " " +
                       Localized::getString("points") + " = " + defaultDecimalText(model->monetaryValue().value_or(0.0)) +
                       " " + model->currency().value_or(Currency::egp));
    }
}

void HeaderRedeemPoints::redeemPointsButtonAction(const std::shared_ptr<platform::Object>&) {
    bool opening = redeemPointsState == RedeemPointsState::close;
    // The state changes before the callback runs, so a callback that reads it sees the new one.
    // From close, opening is true, the state becomes open and the callback receives true.
    redeemPointsState = opening ? RedeemPointsState::open : RedeemPointsState::close;
    // An image that fails to load leaves the old arrow in place; the state and the callback do not
    // depend on it.
    if (auto image = ImageClass::getImage(opening ? "down_arrow" : "up_arrow")) {
        if (auto arrow = arrowImageView.lock()) arrow->setImage(image);
    }
    if (toggleRedeemPointsAction) toggleRedeemPointsAction(opening);
}

} // namespace vorek
