/*
 * Draws the two-step strip and recolours it for the step the customer is on. The constructor
 * builds both steps in code and keeps weak pointers to their parts, which the view hierarchy owns.
 * createView takes the header out of the nib and passes it the state through updateView, which can
 * be called again whenever the step changes.
 */
#include "sdk/checkout/CheckoutHeaderView.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/Nib.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

PLATFORM_REGISTER_CLASS(vorek::CheckoutHeaderView)

namespace vorek {

CheckoutHeaderView::CheckoutHeaderView() : platform::View(platform::Rect(0, 0, 375, 60)), style(SDKInitializeModel::shared()->style) {
    // Builds one step at horizontal position x and hands its parts back through the three
    // reference parameters.
    auto stage = [this](double x, const std::string& titleKey, std::weak_ptr<platform::View>& marker,
                        std::weak_ptr<platform::ImageView>& tick, std::weak_ptr<platform::Label>& title) {
        auto circle = std::make_shared<platform::View>(platform::Rect(x, 6, 24, 24));
        auto mark = std::make_shared<platform::ImageView>(ImageClass::getImage("tick"));
        mark->setFrame(platform::Rect(4, 4, 16, 16));
        circle->addSubview(mark);
        // The label is 104 wide and starts 40 left of the circle, so both share a centre: at x =
        // 90 the label spans 50 to 154 and the circle 90 to 114, both centred on 102.
        auto label = std::make_shared<platform::Label>(platform::Rect(x - 40, 34, 104, 20));
        label->setText(Localized::getString(titleKey));
        label->textAlignment = platform::TextAlignment::center;
        addSubview(circle);
        addSubview(label);
        marker = circle;
        tick = mark;
        title = label;
    };
    stage(90, "address_step_title", stageOneView, stageOneTick, stageOneTitle);
    stage(261, "payment_step_title", stageTwoView, stageTwoTick, stageTwoTitle);
}

std::shared_ptr<CheckoutHeaderView> CheckoutHeaderView::createView(CheckoutState state) {
    auto nib = platform::Nib::load("CheckoutHeaderView", frameworkBundle());
    auto objects = nib ? nib->instantiate() : std::vector<std::shared_ptr<platform::Object>>{};
    // No nib and an empty nib both end here, so the caller must be ready for null.
    if (objects.empty()) return nullptr;
    auto header = std::dynamic_pointer_cast<CheckoutHeaderView>(objects.front());
    if (header) header->updateView(state);
    return header;
}

void CheckoutHeaderView::awakeFromNib() {
    platform::View::awakeFromNib();
    // Half the height makes a square marker round: 24 high gives a radius of 12.
    for (auto& marker : {stageOneView.lock(), stageTwoView.lock()}) {
        if (marker) marker->layer()->cornerRadius = marker->frame().height() / 2;
    }
}

void CheckoutHeaderView::updateView(CheckoutState state) {
    std::optional<platform::Color> primary = style ? style->primaryColor() : std::nullopt;
    bool payment = rawValue(state) == rawValue(CheckoutState::payment);
    if (auto v = stageOneView.lock()) v->setBackgroundColor(primary);
    if (auto v = stageOneTick.lock()) v->setAlpha(payment ? 1 : 0);
    if (auto v = stageOneTitle.lock()) v->textColor = primary.value_or(platform::Color::black());
    if (auto v = stageTwoView.lock()) v->setBackgroundColor(primary);
    // The second tick stays hidden in both states, as payment is the last step and is not yet done
    // while this strip shows.
    if (auto v = stageTwoTick.lock()) v->setAlpha(0);
    if (auto v = stageTwoTitle.lock()) v->textColor = primary.value_or(platform::Color::black());
}

} // namespace vorek
