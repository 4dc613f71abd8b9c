/*
 * Plays the host app for the benchmarks: it owns one window and screen, launches the checkout on
 * it against a simulator in the same process, and pays by tapping the checkout's own controls. The
 * launch callbacks only count charges and failures; the pay methods learn the outcome by pumping
 * the main queue until the charge count has risen and the checkout is gone. Everything therefore
 * runs on the calling thread's pumping, and a payment needs a successful `launch` before it. The
 * simulator is shared by the whole process and is to be stopped once, after the last host is gone.
 */
#include "bench/CheckoutHost.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/inspect/Driver.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/Window.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

namespace bench {
namespace {

class HostScreen : public platform::ViewController {
public:
    // The screen needs only a view filling the display, since it exists to present the checkout.
    void loadView() override { setView(std::make_shared<platform::View>(platform::mainScreenBounds())); }
};

// Builds a complete order around `reference`; customer, merchant code and the single cart line are
// the same for each one, so launches differ only in the order they are for.
std::shared_ptr<vorek::VorekLaunchModel> launchModel(const std::string& reference) {
    auto customer = std::make_shared<vorek::LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
    customer->setCustomerProfileId(std::string("cust-777"));
    customer->setToken(std::string("tok-mona-5d41402abc4b2a76"));
    auto merchant = std::make_shared<vorek::LaunchMerchantModel>(std::string("1tSa6uxz2nRbgY+b+cZGyA=="),
                                                                 reference,
                                                                 std::string("9f1e2d3c4b5a69788796a5b4c3d2e1f0"));
    vorek::ChargeItems items{std::make_shared<vorek::ChargeItemsParamsModel>("croissant", "Butter croissant", 35.0, 4)};
    auto model = std::make_shared<vorek::VorekLaunchModel>(customer, merchant, items, std::nullopt);
    model->setSkipCustomerInput(true);
    return model;
}

// Pumps the loop until `condition` holds: replies in wall time, animations and timers on the
// run loop's own clock.
bool waitFor(const std::function<bool()>& condition) {
    auto& queue = platform::MainQueue::shared();
    return queue.runUntil(
        [&] {
            if (condition()) return true;
            // Moves the run loop's clock by 0.05 per check, and only while something is pending.
            // Without it, a condition that depends on an animation or timer would wait for time
            // that never passes.
            if (queue.pendingCount() > 0) queue.advance(0.05);
            // Asked again because the advance may just have made it true, which saves another
            // round of the loop.
            return condition();
        },
        10);
}

} // namespace

namespace {
// Lets `stopSimulator` tell whether the simulator was ever used; calling `simulator()` to find out
// would start it.
gatewaysim::GatewaySimulator* started = nullptr;
} // namespace

gatewaysim::GatewaySimulator& simulator() {
    static gatewaysim::GatewaySimulator sim;
    // The lambda runs once, on the first call. `sim` is declared above it because the lambda
    // configures it, and compression is off before any caller can send a request.
    static bool ok = [] {
        bool up = sim.start(0);
        sim.setCompressesReplies(false);
        started = &sim;
        return up;
    }();
    (void)ok;
    return sim;
}

// The order matters: delays are cut first so the wind-down does not sit through them, then traffic
// runs out, then the reset closes the client's connections, and only then does the server stop.
void stopSimulator() {
    if (!started) return;
    started->setCutsDelays(true);
    platform::RunReset::windDown(10);
    platform::RunReset::resetAll();  // closes the kept-alive connections
    started->stop();
}

CheckoutHost::CheckoutHost() {
    window_ = std::make_shared<platform::Window>();
    host_ = std::make_shared<HostScreen>();
    window_->setRootViewController(host_);
    window_->makeKeyAndVisible();
    // The callbacks hold no reference to the host: a closed checkout leaves nothing behind.
    parameters_ = {.on = host_,
                   .launchModel = launchModel("ORDER-1001"),
                   .baseURL = simulator().baseURL(),
                   .appLanguage = std::string("EN"),
                   .currency = std::string("EGP"),
                   .errorBlock = [this](auto) { ++failures_; },
                   .onSuccessHandler = [this](const std::any& value) {
                       // The pointer form of `any_cast` gives null for another type instead of
                       // throwing, so a success value that is not a charge response is simply not
                       // counted.
                       if (std::any_cast<std::shared_ptr<vorek::PaymentChargeResponse>>(&value)) ++charges_;
                   }};
}

// The callbacks hold a bare `this`, so a checkout still on screen is dismissed and the queue
// advanced here, while the counters they write to still exist.
CheckoutHost::~CheckoutHost() {
    if (host_->presentedViewController()) host_->dismiss(false);
    platform::MainQueue::shared().advance(1);
}

bool CheckoutHost::launch(const std::string& reference, bool threeDS) {
    parameters_.enable3Ds = threeDS;
    // The model is rebuilt only for a different order. Launching "ORDER-1001" repeatedly reuses
    // one model, while "ORDER-3DS-1" after it gets a new one. A missing reference compares as the
    // empty string.
    if (reference != parameters_.launchModel->merchant()->merchantRefNum().value_or("")) {
        parameters_.launchModel = launchModel(reference);
    }
    vorek::FrameworkHelper::shared()->launchAnonymousSDK(parameters_);
    // The card entry stands for the whole list: once it can be found, the payment methods are on
    // screen.
    return waitFor([] { return platform::inspect::find("payment-method-PayUsingCC") != nullptr; });
}

bool CheckoutHost::payAndClose() {
    // `charges_` counts over the host's whole life, so success is a rise above this value: with 2
    // earlier charges, the wait ends at 3.
    auto before = charges_;
    if (!platform::inspect::tap("payment-method-CashOnDelivery")) return false;
    platform::MainQueue::shared().advance(1);
    if (!platform::inspect::tap("checkout-confirm")) return false;
    // Waits for both the charge and the dismissal, so neither has to come first.
    bool closed = waitFor([&] { return charges_ > before && !host_->presentedViewController(); });
    platform::MainQueue::shared().advance(1);
    // `failures_` is never reset, so one reported error makes this and each later payment on the
    // same host return false.
    return closed && failures_ == 0;
}

bool CheckoutHost::payByCardAndClose() {
    auto before = charges_;
    platform::inspect::Driver driver;
    // Gives the interface half a second of run-loop time to settle around the driver's actions.
    driver.settle = [] { platform::MainQueue::shared().advance(0.5); };
    // Each action relies on the screen the one before it left: the saved card must be selected
    // before its sheet is closed, and the CVV prompt comes only after confirming. The first action
    // that fails ends the payment with false.
    for (const char* action : {"tap payment-method-PayUsingCC", "wait xxxx-1111", "select xxxx-1111",
                               "tap choose-card-close", "tap checkout-confirm", "wait Enter the CVV of your card",
                               "type Enter = 123", "tap OK"})
        if (!driver.perform(action)) return false;
    bool closed = waitFor([&] { return charges_ > before && !host_->presentedViewController(); });
    platform::MainQueue::shared().advance(1);
    return closed && failures_ == 0;
}

} // namespace bench
