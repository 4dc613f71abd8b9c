#pragma once
// The checkout opened from a launch against the simulator, with what the host and the gateway
// saw: the charge results the host's success callback received, the requests to the charge
// endpoint and the toasts on screen.
#include "tests/support/ScreenFixture.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/widgets/Toast.hpp"
#include "sdk/checkout/PaymentDetailsViewController.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/merchant/Merchant.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace testsupport {

/// Another order of the same merchant, paid by a guest: another reference and cart.
inline std::shared_ptr<vorek::VorekLaunchModel> otherOrder() {
    using namespace vorek;
    auto customer = std::make_shared<LaunchCustomerModel>("Sami Nour", "sami@example.com", "01099999999");
    auto merchant = std::make_shared<LaunchMerchantModel>(std::string("1tSa6uxz2nRbgY+b+cZGyA=="),
                                                          std::string("ORDER-2002"),
                                                          std::string("9f1e2d3c4b5a69788796a5b4c3d2e1f0"));
    ChargeItems items{std::make_shared<ChargeItemsParamsModel>("cake", "Birthday cake", 500.0, 1)};
    auto model = std::make_shared<VorekLaunchModel>(customer, merchant, items, std::nullopt);
    model->setSkipCustomerInput(true);
    return model;
}

class CheckoutFlowFixture : public ScreenFixture {
protected:
    static inline const std::string chargePath = "/dodeduvo-api/api/payments/charge";

    std::shared_ptr<vorek::PaymentDetailsViewController> checkout() const {
        return std::dynamic_pointer_cast<vorek::PaymentDetailsViewController>(host->presentedViewController());
    }
    /// The charge responses the host's success callback received.
    std::vector<std::shared_ptr<vorek::PaymentChargeResponse>> hostCharges() const {
        std::vector<std::shared_ptr<vorek::PaymentChargeResponse>> out;
        for (auto& value : callbacks.successes)
            if (auto r = std::any_cast<std::shared_ptr<vorek::PaymentChargeResponse>>(&value)) out.push_back(*r);
        return out;
    }
    /// How many loaded merchant records (with payment methods) the host received.
    std::size_t hostMerchants() const {
        return std::count_if(callbacks.successes.begin(), callbacks.successes.end(), [](const std::any& v) {
            auto m = std::any_cast<std::shared_ptr<vorek::Merchant>>(&v);
            return m && *m && (*m)->paymentMethods;
        });
    }
    /// Spins the picker shown to `text` and closes it with Done.
    void spin(const std::string& text) {
        auto wheel = platform::inspect::findOf<platform::PickerView>();
        ASSERT_TRUE(wheel) << rendering();
        for (int i = 0; i < wheel->numberOfRows(0); ++i)
            if (wheel->displayedText(i, 0) == text) {
                wheel->spin(i, 0);
                act({"tap Done"});
                return;
            }
        FAIL() << "no option \"" << text << "\"";
    }
    /// The bodies posted to the charge endpoint, in order.
    std::vector<nlohmann::json> chargeBodies() {
        std::vector<nlohmann::json> out;
        for (auto& r : sim().recordedRequests())
            if (r.path == chargePath) out.push_back(nlohmann::json::parse(r.body, nullptr, false));
        return out;
    }
    std::size_t charges() { return chargeBodies().size(); }
    std::vector<std::string> toasts() const {
        std::vector<std::string> texts;
        for (const auto& toast : platform::Toast::activeToasts(*window)) texts.push_back(toast->message());
        return texts;
    }
    bool toastShown(const std::string& text) const {
        auto shown = toasts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    /// Launches an ordinary checkout (or an AVL one) and waits for the merchant's methods.
    void openCheckout(bool registered, bool avl = false, bool threeDs = false) {
        auto parameters = launchParameters(launchModel(registered));
        parameters.enable3Ds = threeDs;
        if (avl) vorek::FrameworkHelper::shared()->launchAVL(parameters);
        else vorek::FrameworkHelper::shared()->launchAnonymousSDK(parameters);
        settle();
        ASSERT_TRUE(waitForText("Credit / Debit Card"));
    }
    /// Waits (for replies, on the wall clock) until the host has `count` charge results.
    bool waitForHostCharges(std::size_t count) {
        platform::MainQueue::shared().runUntil([&] { return hostCharges().size() >= count; });
        settle();
        return hostCharges().size() == count;
    }
    /// Waits until the host's error callback has been called `count` times.
    bool waitForHostErrors(std::size_t count) {
        platform::MainQueue::shared().runUntil([&] { return callbacks.errors.size() >= count; });
        settle();
        return callbacks.errors.size() == count;
    }
    /// Taps the plan tile that shows `text` (a tile is chosen by its own tap control, not by the
    /// strip's selection).
    bool tapPlanTile(const std::string& text) {
        for (auto view = platform::inspect::find(text); view; view = view->superview())
            if (auto control = view->viewWithIdentifier("installment-tile")) return platform::inspect::tap(control);
        ADD_FAILURE() << "no plan tile shows \"" << text << "\"\n" << rendering();
        return false;
    }
    /// Picks the card row, then the saved card ending in `lastFour` in the chooser, and closes it.
    void chooseSavedCard(const std::string& lastFour) {
        act({"tap payment-method-PayUsingCC", "wait xxxx-" + lastFour, "select xxxx-" + lastFour,
             "tap choose-card-close"});
        settle();
    }
};

} // namespace testsupport
