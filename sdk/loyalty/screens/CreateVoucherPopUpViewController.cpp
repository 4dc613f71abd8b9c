/*
 * Builds a bottom card in code, fills it from a request and slides no data back except through the
 * caller's callback. The static show creates the scene on the main queue and copies the request
 * into the instance's fields before presenting it. loadView then makes the controls, viewDidLoad
 * copies the fields into them, and each layout pass puts the card at the foot of the view. The
 * fields must therefore be set before the view loads: a text changed later does not reach its
 * label.
 */
#include "sdk/loyalty/screens/CreateVoucherPopUpViewController.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/card_manager/CardManagerConstants.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/ui_base/SceneLoader.hpp"

PLATFORM_REGISTER_CLASS(vorek::CreateVoucherPopUpViewController)

namespace vorek {
namespace {
// Used both to build the card and to place it. The button ends at 264 + 48 = 312, which leaves 28
// points under it; moving the controls down means raising this value.
constexpr double kCardHeight = 340;
}

void CreateVoucherPopUpViewController::show(const std::shared_ptr<BaseViewController>& over, CouponPopUpRequest request) {
    // The lambda owns the request and shares ownership of `over`, so both are still there when the
    // queue gets to it.
    platform::MainQueue::shared().async([over, request = std::move(request)] {
        auto popUp = instantiateScene<CreateVoucherPopUpViewController>(StoryBoard::createVoucher,
                                                                        ViewControllerIdentifier::voucherPopUp);
        if (!popUp) return;
        // A text left out of the request keeps whatever the new instance already holds. The action
        // below is copied without such a check, so a request without one leaves the button with
        // nothing to run.
        if (request.header) popUp->header = request.header;
        if (request.date) popUp->date = request.date;
        if (request.body) popUp->body = request.body;
        if (request.buttonTitle) popUp->buttonTitle = request.buttonTitle;
        popUp->didTappedButton = request.didTappedButton;
        popUp->show(over);
    });
}

void CreateVoucherPopUpViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
    // A provisional place at the top, 375 wide; viewDidLayoutSubviews sets the real position and
    // width once the bounds are known.
    auto card = std::make_shared<platform::View>(platform::Rect(0, 0, 375, kCardHeight));
    card->setBackgroundColor(platform::Color::white());
    card->accessibilityIdentifier = "coupon-popup";
    root->addSubview(card);

    auto close = std::make_shared<platform::Button>(platform::Rect(327, 16, 32, 32));
    close->setImage(platform::Image::named("ic_close", frameworkBundle()));
    close->accessibilityIdentifier = "coupon-popup-close";
    auto head = std::make_shared<platform::Label>(platform::Rect(24, 56, 327, 28));
    head->font = platform::Font::boldSystemFont(20);
    head->textAlignment = platform::TextAlignment::center;
    auto when = std::make_shared<platform::Label>(platform::Rect(24, 92, 327, 22));
    when->textAlignment = platform::TextAlignment::center;
    auto text = std::make_shared<platform::Label>(platform::Rect(24, 124, 327, 120));
    // Zero means no limit on lines, so the body wraps within its 120-point height.
    text->numberOfLines = 0;
    text->textAlignment = platform::TextAlignment::center;
    auto copy = std::make_shared<platform::Button>(platform::Rect(24, 264, 327, 48));
    copy->accessibilityIdentifier = "coupon-popup-copy";
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{close, head, when, text, copy}) card->addSubview(v);
    setView(root);

    // The outlets are weak. The controls outlive this method because the card holds them, the root
    // holds the card and the controller holds the root.
    baseView = card;
    dismissButton = close;
    labelHeader = head;
    labelDate = when;
    labelBody = text;
    copyCodeButton = copy;
    auto self = sharedAs<CreateVoucherPopUpViewController>();
    close->addTarget(self, &CreateVoucherPopUpViewController::crossBtnTapped, platform::ControlEvent::touchUpInside);
    copy->addTarget(self, &CreateVoucherPopUpViewController::copyCodeButtonAction, platform::ControlEvent::touchUpInside);
}

// Keeps the card against the bottom edge at full width when the bounds change. In a view of 390 by
// 844 the card gets y = 844 - 340 = 504 and a width of 390.
void CreateVoucherPopUpViewController::viewDidLayoutSubviews() {
    BaseComponentViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    if (auto card = baseView.lock())
        card->setFrame(platform::Rect(0, bounds.height() - kCardHeight, bounds.width(), kCardHeight));
}

void CreateVoucherPopUpViewController::viewDidLoad() {
    BaseComponentViewController::viewDidLoad();
    if (auto b = copyCodeButton.lock()) b->setTitle(buttonTitle, platform::ControlState::normal);
    if (auto l = labelHeader.lock()) l->setText(header);
    if (auto l = labelDate.lock()) l->setText(date);
    if (auto l = labelBody.lock()) l->setText(body);
    if (auto card = baseView.lock()) {
        // Clipping makes the rounded corners cut the card's subviews as well as its background.
        // Only the top corners are rounded, because the bottom ones lie on the screen's edge.
        card->setClipsToBounds(true);
        card->layer()->cornerRadius = 30;
        card->layer()->maskedCorners = platform::RectCorner::topLeft | platform::RectCorner::topRight;
    }
}

void CreateVoucherPopUpViewController::copyCodeButtonAction(const std::shared_ptr<platform::Object>&) {
    // Calls a copy, so the running action stays valid even if it replaces didTappedButton.
    if (auto callback = didTappedButton) callback();
}

void CreateVoucherPopUpViewController::crossBtnTapped(const std::shared_ptr<platform::Object>& sender) {
    crossTapped(sender);
}

} // namespace vorek
