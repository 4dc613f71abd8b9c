// A host that closes the library (animated) right as one of the first launch's screens sends, and
// launches Mona's next order in the same turn; the first launch's answer trickles in and lands once
// the next launch has loaded. The closed screen lives on through its closing
// transition: the run loop's clock stands still while the first launch's answer lands and what it
// queues runs (box deliveries, main-queue handlers, deferred completions). All of it belongs to the
// first launch (sdk/core/LaunchRun): the next launch's caches, progress indicator and toasts are
// its own, its cash account pays, and the first launch hears a record once and a read not at all.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/widgets/ProgressHUD.hpp"
#include "sdk/address/AddAddressViewController.hpp"
#include "sdk/address/cells/MultipleTextInputCellViewModel.hpp"
#include "sdk/address/cells/RadioButtonCellViewModel.hpp"
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "tools/gateway-sim/src/FaultPlan.hpp"

#include <functional>

using namespace vorek;
using testsupport::HostCallbacks;

namespace closing_transition {

const std::string kMonaToken = "tok-mona-5d41402abc4b2a76";
const std::string kKarimToken = "tok-karim-7d793037a0760186";

/// Mona's next order at Nile Bakery: one line of 60.00, paid from her cash account.
std::shared_ptr<VorekLaunchModel> monasNextOrder() {
    auto customer = std::make_shared<LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
    customer->setCustomerProfileId(std::string("cust-777"));
    customer->setToken(kMonaToken);
    auto merchant =
        std::make_shared<LaunchMerchantModel>(std::string("1tSa6uxz2nRbgY+b+cZGyA=="), std::string("ORDER-2099"),
                                              std::string("9f1e2d3c4b5a69788796a5b4c3d2e1f0"));
    ChargeItems items{std::make_shared<ChargeItemsParamsModel>("baguette", "Baguette", 30.0, 2)};
    auto model = std::make_shared<VorekLaunchModel>(customer, merchant, items, std::nullopt);
    model->setSkipCustomerInput(true);
    model->setSkipReceipt(true);
    return model;
}

/// Karim's order at Delta Books, where he has no address yet.
std::shared_ptr<VorekLaunchModel> karimsOrder() {
    auto customer = std::make_shared<LaunchCustomerModel>("Karim Fathy", "karim@example.com", "01198765432");
    customer->setCustomerProfileId(std::string("cust-888"));
    customer->setToken(kKarimToken);
    customer->setPassword(std::string("Karim#2026"));
    auto merchant = std::make_shared<LaunchMerchantModel>(std::string("7KqRmT2vX9pLw3zN"), std::string("ORDER-3003"),
                                                          std::string("0a1b2c3d4e5f60718293a4b5c6d7e8f9"));
    merchant->setServiceType(std::string("DELIVERY"));
    ChargeItems items{std::make_shared<ChargeItemsParamsModel>("atlas", "Atlas of Egypt", 260.0, 1)};
    auto model = std::make_shared<VorekLaunchModel>(customer, merchant, items, std::nullopt);
    model->setSkipCustomerInput(true);
    model->setBeId(std::string("BE-1001"));
    return model;
}

} // namespace closing_transition

class ClosedScreenTransitionFlowTest : public testsupport::CheckoutFlowFixture {
  protected:
    void SetUp() override {
        CheckoutFlowFixture::SetUp();
        ASSERT_TRUE(firstGateway.start());
        ASSERT_TRUE(nextGateway.start());
    }
    void TearDown() override {
        settleWithReplies();
        CheckoutFlowFixture::TearDown();
        firstGateway.stop();
        nextGateway.stop();
    }

    /// Mona's registered launch at Nile Bakery, as a model.
    std::shared_ptr<VorekLaunchModel> monasOrder() {
        auto model = launchModel(true);
        model->customer()->setPassword(std::string("Mona#2026"));
        model->setBeId(std::string("BE-1001"));
        return model;
    }
    LaunchParameters first(std::shared_ptr<VorekLaunchModel> model, HostCallbacks& heard) {
        return testsupport::hostParameters(host, std::move(model), heard, firstGateway.faultBaseURL());
    }
    /// Fills in the address form shown, picking each place on its wheel.
    void fillAddressForm() {
        auto form = std::dynamic_pointer_cast<AddAddressViewController>(topController());
        ASSERT_TRUE(form) << rendering();
        auto c = form->controller();
        for (const auto& [row, place] :
             {std::pair{c->governorateViewModel, "Cairo"}, std::pair{c->cityViewModel, "Nasr City"},
              std::pair{c->areaViewModel, "Abbas El Akkad"}, std::pair{c->streetViewModel, "Makram Ebeid"}}) {
            ASSERT_TRUE(row && row->didSelectPicker);
            row->didSelectPicker();
            settleWithReplies();
            spin(place);
            settleWithReplies();
        }
        c->buildingFloorApartmentVM->inputValueBuilding = "27";
        c->radioButtonsCellVM->addressType = "home";
    }

    /// The gateways of the first launch and of the next, each with its own ledgers: what the
    /// first launch buys and the next one pays is spent where no other test looks.
    gatewaysim::GatewaySimulator firstGateway;
    gatewaysim::GatewaySimulator nextGateway;
};

TEST_F(ClosedScreenTransitionFlowTest, TheFirstLaunchsAnswerLandsWhileItsScreenClosesAndTheNextLaunchIsLeftAlone) {
    struct Case {
        const char* name;
        /// Opens the first launch's screen up to the moment before it sends.
        std::function<void(HostCallbacks&)> open;
        /// The customer's action that sends; the host closes and launches again in the same turn.
        std::string sends;
        /// The path of what it sends.
        std::string path;
        /// What the first launch hears of its answer, once (a record the host is told of); none
        /// for a read or a record the launch tells only at its end (an address is told when chosen).
        const char* heard;
    };
    const Case cases[] = {
        {"the create-voucher purchase",
         [&](HostCallbacks& heard) {
             FrameworkHelper::shared()->showController(SDKMode::createVoucher, first(monasOrder(), heard));
             act({"wait Voucher values"});
         },
         "touch offer-buy", "vouchers", nullptr},
        {"the address chooser's list, after its form is saved",
         [&](HostCallbacks& heard) {
             FrameworkHelper::shared()->showController(SDKMode::selectAddress,
                                                       first(closing_transition::karimsOrder(), heard));
             act({"wait Add address", "touch add-address"});
             settleWithReplies();
             fillAddressForm();
         },
         "tap address-form-save", "addresses", nullptr},
        {"the promo check",
         [&](HostCallbacks& heard) {
             FrameworkHelper::shared()->showController(SDKMode::choosePaymentMethod, first(monasOrder(), heard));
             act({"wait Mirtal cash", "tap payment-method-CashAccount", "wait Add Voucher",
                  "type voucher-code = SAVE10"});
         },
         "tap validate-voucher", "promo", nullptr},
        {"a charge",
         [&](HostCallbacks& heard) {
             FrameworkHelper::shared()->launchAnonymousSDK(first(monasOrder(), heard));
             act({"wait Mirtal cash", "tap payment-method-CashOnDelivery"});
         },
         "tap checkout-confirm", "payments/charge", "PaymentChargeResponse"},
        {"a card save",
         [&](HostCallbacks& heard) {
             FrameworkHelper::shared()->showController(SDKMode::savedCards, first(monasOrder(), heard));
             act({"wait xxxx-1111", "touch Add new card", "type card-number = 5105 1051 0510 5100",
                  "type card-expiry = 11/28", "type card-cvv = 321", "type card-cvv-confirm = 321",
                  "touch card-terms"});
         },
         "touch card-add", "cards", "SavedCard"},
    };
    auto& queue = platform::MainQueue::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostCallbacks heard;
        HostCallbacks next;
        c.open(heard);
        if (HasFatalFailure()) return;
        settleWithReplies();
        const std::size_t heardBefore = heard.successes.size();
        std::weak_ptr<platform::ViewController> closing = host->presentedViewController();
        ASSERT_FALSE(closing.expired()) << rendering();
        firstGateway.clearRecordedRequests();
        // The first launch's answer trickles in: it lands after the next launch has loaded.
        gatewaysim::FaultPlan slow;
        slow.probability = 1;
        slow.faults = {gatewaysim::Fault::SlowBody};
        slow.slowPause = 0.005;
        firstGateway.setFaultPlan(slow);

        act({c.sends});
        host->dismiss(true);
        FrameworkHelper::shared()->launchAnonymousSDK(
            testsupport::hostParameters(host, closing_transition::monasNextOrder(), next, nextGateway.baseURL()));

        // Every answer lands and what it queued runs, the clock standing still: the first launch's
        // screen is still in its closing transition.
        const double clock = queue.now();
        ASSERT_TRUE(queue.runUntil([&] { return !queue.hasSourceWork(); }));
        EXPECT_EQ(queue.now(), clock);
        EXPECT_FALSE(closing.expired()) << "the closed screen is past its closing transition";
        firstGateway.clearFaultPlans();
        const auto sent = firstGateway.recordedRequests();
        ASSERT_FALSE(sent.empty()) << "the first launch sent nothing";
        EXPECT_NE(sent.front().path.find(c.path), std::string::npos) << sent.front().path;
        EXPECT_EQ(sent.size(), 1u) << "the closed launch asked again: " << sent.back().path;

        ASSERT_TRUE(waitForText("Mirtal cash")) << rendering();
        settleWithReplies();
        EXPECT_TRUE(closing.expired());
        EXPECT_EQ(firstGateway.recordedRequests().size(), sent.size()) << "the closed launch asked again";
        EXPECT_FALSE(platform::ProgressHUD::isVisible()) << "an indicator covers the next launch";
        EXPECT_TRUE(toasts().empty()) << "a toast over the next launch: " << toasts().front();
        auto profile = LoyaltyInfo::shared()->customerInfo();
        EXPECT_TRUE(profile && profile->mobileNumber == std::optional<std::string>("01012345678"))
            << "the next launch's loyalty profile is gone";
        EXPECT_FALSE(LoyaltyInfo::shared()->isPurchaseInFlight());
        EXPECT_NE(rendering().find("60.00 EGP"), std::string::npos) << rendering();

        // What the first launch hears: a record that reports, once; nothing else.
        std::size_t records = 0;
        for (std::size_t i = heardBefore; i < heard.successes.size(); ++i) {
            const auto* merchant = std::any_cast<std::shared_ptr<Merchant>>(&heard.successes[i]);
            if (merchant && (!*merchant || !(*merchant)->paymentMethods)) continue;
            if (c.heard && std::string(heard.successes[i].type().name()).find(c.heard) != std::string::npos)
                ++records;
            else
                ADD_FAILURE() << "the first launch heard " << heard.successes[i].type().name();
        }
        EXPECT_EQ(records, c.heard ? 1u : 0u);
        EXPECT_TRUE(heard.errors.empty()) << heard.errors.front()->message().value_or("");

        // The next launch pays its own order from Mona's cash account.
        act({"tap payment-method-CashAccount", "tap checkout-confirm"});
        ASSERT_TRUE(driver.waitUntil([&] { return !next.successes.empty() || !next.errors.empty(); }));
        settleWithReplies();
        ASSERT_TRUE(next.errors.empty()) << next.errors.front()->message().value_or("");
        std::vector<nlohmann::json> bodies;
        for (const auto& r : nextGateway.recordedRequests())
            if (r.path == chargePath) bodies.push_back(nlohmann::json::parse(r.body, nullptr, false));
        ASSERT_FALSE(bodies.empty());
        EXPECT_EQ(bodies.back().value("merchantRefNum", ""), "ORDER-2099");
        EXPECT_TRUE(bodies.back().contains("cashAccount")) << bodies.back().dump();
        std::size_t paid = 0;
        for (const auto& value : next.successes)
            if (auto charge = std::any_cast<std::shared_ptr<PaymentChargeResponse>>(&value); charge && *charge) ++paid;
        EXPECT_EQ(paid, 1u);
        host->dismiss(false);
        settleWithReplies();
    }
}

TEST_F(ClosedScreenTransitionFlowTest, ClosingALaunchTakesAwayTheToastsItShowed) {
    HostCallbacks heard, next;
    FrameworkHelper::shared()->showController(SDKMode::choosePaymentMethod, first(monasOrder(), heard));
    act({"wait Mirtal cash", "tap payment-method-CashAccount", "wait Add Voucher", "type voucher-code = NOSUCHCODE",
         "tap validate-voucher", "wait Invalid coupon code"});
    ASSERT_FALSE(toasts().empty());

    host->dismiss(true);
    FrameworkHelper::shared()->launchAnonymousSDK(
        testsupport::hostParameters(host, closing_transition::monasNextOrder(), next, nextGateway.baseURL()));
    // Well within the toast's own three seconds.
    platform::MainQueue::shared().advance(0.5);
    EXPECT_TRUE(toasts().empty()) << "the first launch's toast over the next one: " << toasts().front();
    ASSERT_TRUE(waitForText("Mirtal cash")) << rendering();
    settleWithReplies();
    EXPECT_TRUE(toasts().empty()) << toasts().front();
    EXPECT_FALSE(platform::ProgressHUD::isVisible());
}
