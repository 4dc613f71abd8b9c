// A host's smallest program: it launches a checkout for an order, runs the main queue and reads
// what each callback hands it. Once the merchant's payment methods have loaded, the customer pays
// by card (here a driver acts for her, as her finger would on a phone), and the program reads the
// charge the success callback hands it.
//   host GATEWAY_URL        (for instance the gateway simulator's, tools/gateway-sim)
#include "platform/foundation/MainQueue.hpp"
#include "platform/inspect/Driver.hpp"
#include "platform/uikit/ViewController.hpp"
#include "platform/uikit/Window.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/charge_requests/PromoCodeResponseModel.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/launch/FrameworkHelper.hpp"
#include "sdk/merchant/Merchant.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"

#include <any>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

/// What a success result holds: each kind of result is one type (see the table in the README).
std::string describe(const std::any& result) {
    using namespace vorek;
    if (!result.has_value()) return "no result";
    if (auto merchant = std::any_cast<std::shared_ptr<Merchant>>(&result)) {
        if (!*merchant || !(*merchant)->paymentMethods) return "a merchant record without payment methods";
        return "the merchant, " + std::to_string((*merchant)->paymentMethods->size()) + " payment methods";
    }
    if (auto charge = std::any_cast<std::shared_ptr<PaymentChargeResponse>>(&result))
        return "a charge, reference " + (*charge ? (*charge)->referenceNumber.value_or("none") : "none");
    if (std::any_cast<SavedCard>(&result)) return "a saved card";
    if (auto cards = std::any_cast<std::vector<SavedCard>>(&result)) return std::to_string(cards->size()) + " saved cards";
    if (std::any_cast<std::shared_ptr<AddressList>>(&result)) return "an address";
    if (auto addresses = std::any_cast<std::vector<std::shared_ptr<AddressList>>>(&result))
        return std::to_string(addresses->size()) + " addresses";
    if (std::any_cast<PromoCodeResponseModel>(&result)) return "a validated coupon";
    return "a result of another kind";
}

std::string describe(const std::shared_ptr<vorek::VorekError>& error) {
    if (!error) return "no error";
    return std::to_string(error->errorCode().value_or(0)) + " \"" + error->message().value_or("") + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GATEWAY_URL\n", argv[0]);
        return 2;
    }
    // The main thread is the process's first thread, this one: the library builds its screens
    // there and calls every callback there, and only it runs the main queue (another thread's
    // runUntil, runFor or drain is refused). Its clock follows the wall clock.
    auto& mainQueue = platform::MainQueue::shared();
    mainQueue.setFollowsWallClock(true);

    // The app's own screen, in a window: the library presents its screens over it.
    auto window = std::make_shared<platform::Window>();
    auto appScreen = std::make_shared<platform::ViewController>();
    window->setRootViewController(appScreen);
    window->makeKeyAndVisible();

    // The order: the customer, the merchant with its secure key, the cart.
    auto customer = std::make_shared<vorek::LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
    customer->setCustomerProfileId("cust-777");
    customer->setToken("tok-mona-5d41402abc4b2a76");
    auto merchant = std::make_shared<vorek::LaunchMerchantModel>("1tSa6uxz2nRbgY+b+cZGyA==", "ORDER-2001",
                                                                 "9f1e2d3c4b5a69788796a5b4c3d2e1f0");
    vorek::ChargeItems cart{std::make_shared<vorek::ChargeItemsParamsModel>("croissant", "Butter croissant", 35.0, 4)};
    auto order = std::make_shared<vorek::VorekLaunchModel>(customer, merchant, cart, std::nullopt);
    order->setSkipCustomerInput(true);  // straight to the checkout

    bool merchantLoaded = false;
    std::shared_ptr<vorek::PaymentChargeResponse> charge;
    bool failed = false;
    vorek::LaunchParameters launch{
        .on = appScreen,
        .launchModel = order,
        .baseURL = std::string(argv[1]),
        .appLanguage = std::string("EN"),
        .currency = std::string("EGP"),
        .completionBlock =
            [](std::optional<vorek::VorekSDKStatusCode> status) {
                std::printf("completionBlock %d\n", status ? vorek::rawValue(*status) : -1);
            },
        .onPreCompletionHandler =
            [&failed](std::shared_ptr<vorek::VorekError> error) {
                std::printf("onPreCompletionHandler %s\n", describe(error).c_str());
                failed = true;
            },
        .errorBlock =
            [&failed](std::shared_ptr<vorek::VorekError> error) {
                std::printf("errorBlock %s\n", describe(error).c_str());
                failed = true;
            },
        .onSuccessHandler =
            [&merchantLoaded, &charge](const std::any& result) {
                std::printf("onSuccessHandler %s\n", describe(result).c_str());
                auto merchant = std::any_cast<std::shared_ptr<vorek::Merchant>>(&result);
                if (merchant && *merchant && (*merchant)->paymentMethods) merchantLoaded = true;
                // The charge's answer: what the order was paid, under which reference.
                if (auto paid = std::any_cast<std::shared_ptr<vorek::PaymentChargeResponse>>(&result)) charge = *paid;
            }};
    vorek::FrameworkHelper::shared()->launchAnonymousSDK(launch);

    // Everything after the launch call (the gateway's answers, the screens' transitions, every
    // later callback) happens on the main queue: an app runs it all the time. Here it runs until
    // the merchant has loaded, or for 30 seconds at most.
    mainQueue.runUntil([&] { return merchantLoaded || failed; }, 30);

    // The customer pays by card: she chooses card payment, picks her saved card ending in 4444,
    // confirms and types its CVV. Each step is what her finger would do; the driver waits for each
    // text it names, and runs the main queue a little after each step.
    platform::inspect::Driver payer;
    payer.settle = [&] { mainQueue.runFor(0.2); };
    for (const char* step : {"wait Credit / Debit Card", "touch Credit / Debit Card", "wait xxxx-4444", "touch xxxx-4444",
                             "touch choose-card-close", "touch checkout-confirm", "wait Enter the CVV of your card",
                             "type Enter = 456", "tap OK"})
        if (failed || !merchantLoaded || !payer.perform(step)) break;

    // The receipt is skipped (the launch model's default), so the charge comes as it is answered.
    mainQueue.runUntil([&] { return charge != nullptr || failed; }, 30);
    if (charge)
        std::printf("paid %.2f EGP, reference %s, status %d\n", charge->paymentAmount.value_or(0),
                    charge->referenceNumber.value_or("none").c_str(), static_cast<int>(charge->statusCode.value_or(0)));

    // The app closes the library's screens.
    appScreen->dismiss(false);
    mainQueue.runFor(0.5);
    return charge && charge->statusCode == 200 ? 0 : 1;
}
