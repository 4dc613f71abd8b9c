/*
 * Shows the receipt of a payment and hands its charge response to the host when the customer
 * leaves. Done, back and the view's removal from its window all end in reportToHost, where
 * reported_ lets only the first of them through.
 */
#include "sdk/checkout/PaymentReceiptViewController.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/ui_base/HostStreams.hpp"

#include <any>

PLATFORM_REGISTER_CLASS(vorek::PaymentReceiptViewController)

namespace vorek {

PaymentReceiptViewController::PaymentReceiptViewController() : ChargeResultViewController("receipt", "receipt_title") {}

std::shared_ptr<PaymentReceiptController> PaymentReceiptViewController::controller() {
    if (!controller_) controller_ = std::make_shared<PaymentReceiptController>();
    return controller_;
}

std::shared_ptr<PaymentReceiptViewModel> PaymentReceiptViewController::viewModel() { return controller()->viewModel; }

void PaymentReceiptViewController::viewDidLoad() {
    ChargeResultViewController::viewDidLoad();
    controller()->buildViewModels();
    applyTheme(std::nullopt);
}

void PaymentReceiptViewController::backButtonAction(const std::shared_ptr<platform::Object>& sender) {
    doneButtonAction(sender);
}

void PaymentReceiptViewController::reportToHost() {
    if (reported_) return;
    // Set before the host is called, so a disappearance set off by that call cannot report again.
    // It stays set even when there is no response to send.
    reported_ = true;
    if (const auto& response = viewModel()->paymentChargeResponse) hostRoute->success(std::any(response));
}

void PaymentReceiptViewController::viewDidDisappear(bool animated) {
    ChargeResultViewController::viewDidDisappear(animated);
    // A view still in its window has not been closed, so nothing is reported yet.
    if (!isViewInWindow()) reportToHost();
}

void PaymentReceiptViewController::doneButtonAction(const std::shared_ptr<platform::Object>&) {
    reportToHost();
    auto loyalty = LoyaltyInfo::shared();
    loyalty->setLoyaltyPointsMonetary(std::nullopt);
    loyalty->setLoyaltyPoints(std::nullopt);
    popToRootController();
}

} // namespace vorek
