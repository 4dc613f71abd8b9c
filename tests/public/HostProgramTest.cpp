// Small host programs through the library a host installs (its API alone), with the gateway
// simulator in-process: a host that launches again from inside a callback, one that waits inside
// completionBlock running the main queue itself, one that calls from a worker thread first, one
// whose worker thread also asks to run the main queue (refused: the main thread, the process's
// first, alone runs it), one that closes the library while the issuer's 3-D Secure answer is on
// its way, and hosts that change the order after the launch (its cart lines, its texts, the lists
// and objects the launch model names) before the customer confirms.
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/inspect/Driver.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/ViewController.hpp"
#include "platform/uikit/Window.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/launch/FrameworkHelper.hpp"
#include "sdk/merchant/Merchant.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "tests/support/ConsoleCapture.hpp"
#include "tests/support/HostCallbacks.hpp"
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>

using namespace vorek;
using testsupport::HostCallbacks;

namespace {

const char* const kBakery = "1tSa6uxz2nRbgY+b+cZGyA==";
const char* const kBooks = "7KqRmT2vX9pLw3zN";

gatewaysim::GatewaySimulator& simulator() {
    static std::unique_ptr<gatewaysim::GatewaySimulator> sim = [] {
        auto started = std::make_unique<gatewaysim::GatewaySimulator>();
        if (!started->start(0)) throw std::runtime_error("gateway simulator did not start");
        return started;
    }();
    return *sim;
}

/// Stops the simulator once the tests are over, while everything it reads is still there.
class SimulatorStop : public ::testing::Environment {
    void TearDown() override {
        simulator().setCutsDelays(true);
        platform::RunReset::windDown(10);
        platform::RunReset::resetAll();
        simulator().stop();
    }
};
[[maybe_unused]] const auto* const simulatorStop = ::testing::AddGlobalTestEnvironment(new SimulatorStop);

/// A customer's contact data, with the account (profile, token, password) when `token` is given.
nlohmann::json customerOf(const char* name, const char* email, const char* mobile, const char* profile = nullptr,
                          const char* token = nullptr, const char* password = nullptr) {
    nlohmann::json customer = {{"customerName", name}, {"customerEmail", email}, {"customerMobile", mobile}};
    if (!token) return customer;
    customer["customerProfileId"] = profile;
    customer["token"] = token;
    customer["password"] = password;
    return customer;
}

/// A launch model as a host decodes it: the customer, the shop and its order, no contact screen.
std::shared_ptr<VorekLaunchModel> orderOf(nlohmann::json customer, const std::string& merchantCode, const char* secureKey,
                                          const char* reference, nlohmann::json items, bool skipReceipt) {
    auto decoded = platform::coding::decode<VorekLaunchModel>(nlohmann::json{
        {"customer", std::move(customer)},
        {"merchant", {{"merchantCode", merchantCode}, {"secureKey", secureKey}, {"serviceType", "DELIVERY"},
                      {"merchantRefNum", reference}}},
        {"chargeItems", std::move(items)},
        {"beId", "BE-1001"},
        {"skipReceipt", skipReceipt},
        {"skipCustomerInput", true}});
    return decoded ? std::make_shared<VorekLaunchModel>(*decoded) : nullptr;
}

/// Mona's croissants at the bakery, paid upon delivery, with her account (or as a guest).
std::shared_ptr<VorekLaunchModel> monasOrder(bool account = true, bool skipReceipt = true,
                                             const std::string& merchantCode = kBakery) {
    return orderOf(account ? customerOf("Mona Adel", "mona@example.com", "01012345678", "cust-777",
                                        "tok-mona-5d41402abc4b2a76", "Mona#2026")
                           : customerOf("Mona Adel", "mona@example.com", "01012345678"),
                   merchantCode, "9f1e2d3c4b5a69788796a5b4c3d2e1f0", "ORDER-1001",
                   {{{"itemId", "croissant"}, {"description", "Butter croissant"}, {"price", 35.0}, {"quantity", 4}},
                    {{"itemId", "sourdough"}, {"description", "Sourdough loaf"}, {"price", 90.0}, {"quantity", 1}}},
                   skipReceipt);
}

/// Karim's atlas at Delta Books, with his account or as a guest (who types a card).
std::shared_ptr<VorekLaunchModel> karimsOrder(bool account) {
    return orderOf(account ? customerOf("Karim Fathy", "karim@example.com", "01198765432", "cust-888",
                                        "tok-karim-7d793037a0760186", "Karim#2026")
                           : customerOf("Karim Fathy", "karim@example.com", "01198765432"),
                   kBooks, "0a1b2c3d4e5f60718293a4b5c6d7e8f9", "ORDER-3001",
                   {{{"itemId", "atlas"}, {"description", "Atlas of Egypt"}, {"price", 260.0}, {"quantity", 1}}}, true);
}

std::vector<std::shared_ptr<PaymentChargeResponse>> chargesOf(const HostCallbacks& callbacks) {
    std::vector<std::shared_ptr<PaymentChargeResponse>> out;
    for (const auto& value : callbacks.successes)
        if (auto charge = std::any_cast<std::shared_ptr<PaymentChargeResponse>>(&value)) out.push_back(*charge);
    return out;
}

template <class Record> std::size_t recordsOf(const HostCallbacks& callbacks) {
    std::size_t count = 0;
    for (const auto& value : callbacks.successes)
        count += std::any_cast<std::shared_ptr<Record>>(&value) != nullptr || std::any_cast<Record>(&value) != nullptr;
    return count;
}

std::size_t merchantsOf(const HostCallbacks& callbacks) { return recordsOf<Merchant>(callbacks); }

std::shared_ptr<platform::TextField> fieldIn(const std::shared_ptr<platform::View>& view) {
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(view)) return field;
    for (const auto& sub : view->subviews())
        if (auto field = fieldIn(sub)) return field;
    return nullptr;
}

/// The customer opens the wheel of the form's row titled ROW and picks CHOICE from it.
bool pick(const platform::inspect::Driver& driver, const std::string& row, const std::string& choice) {
    auto cell = platform::inspect::find(row);
    while (cell && !std::dynamic_pointer_cast<platform::TableViewCell>(cell)) cell = cell->superview();
    auto field = cell ? fieldIn(cell) : nullptr;
    if (!field || !platform::inspect::tap(field)) return false;
    driver.settle(); // the wheel's presentation ends
    std::shared_ptr<platform::PickerView> wheel;
    int found = -1;
    driver.waitUntil([&] {
        wheel = platform::inspect::findOf<platform::PickerView>();
        for (int i = 0; wheel && i < wheel->numberOfRows(0); ++i)
            if (wheel->displayedText(i, 0).value_or("") == choice) found = i;
        return found >= 0;
    });
    if (found < 0) return false;
    wheel->spin(found, 0);
    if (!platform::inspect::tap("picker-done")) return false;
    driver.settle();
    return true;
}

class HostProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MainQueue::shared().reset();
        platform::RunReset::resetAll();
        simulator().clearScripts();
        simulator().clearFaultPlans();
        simulator().clearRecordedRequests();
        platform::MainQueue::shared().setFollowsWallClock(false);
        window->setRootViewController(host);
        window->makeKeyAndVisible();
        driver.settle = [] { platform::MainQueue::shared().advance(0.5); };
        driver.waitSeconds = 15;
    }
    void TearDown() override {
        host->dismiss(false);
        simulator().setCutsDelays(true);
        EXPECT_TRUE(platform::RunReset::windDown(10) && simulator().waitUntilIdle(10));
        simulator().setCutsDelays(false);
        simulator().restoreSeededState();
    }

    LaunchParameters parameters(std::shared_ptr<VorekLaunchModel> model, HostCallbacks& callbacks,
                                const std::string& url = "") {
        auto p = testsupport::hostParameters(host, std::move(model), callbacks, url.empty() ? simulator().baseURL() : url);
        return p;
    }
    /// Replies in wall time, transitions and timers on the run loop's clock.
    bool runUntil(const std::function<bool()>& condition) { return driver.waitUntil(condition); }
    /// Transitions and timers run out, and every request in flight is answered.
    static void settle() {
        auto& queue = platform::MainQueue::shared();
        queue.advance(0.5);
        for (int round = 0; round < 20 && queue.hasSourceWork(); ++round) {
            queue.runUntil([&] { return !queue.hasSourceWork(); }, 10);
            queue.advance(0.5);
        }
    }
    /// The charge bodies the gateway received, oldest first.
    static std::vector<nlohmann::json> chargeBodies() {
        std::vector<nlohmann::json> out;
        for (const auto& request : simulator().recordedRequests())
            if (request.path.find("payments/charge") != std::string::npos)
                out.push_back(nlohmann::json::parse(request.body, nullptr, false));
        return out;
    }
    /// Mona pays her order upon delivery on the checkout that shows; her launch hears the charge.
    void monaPaysUponDelivery(const HostCallbacks& next) {
        ASSERT_TRUE(driver.waitForText("Pay upon delivery")) << platform::inspect::render();
        const auto shown = platform::inspect::render();
        EXPECT_EQ(shown.find("Atlas"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("260.00"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("xxxx-0002"), std::string::npos) << shown;
        ASSERT_TRUE(driver.perform("tap payment-method-CashOnDelivery"));
        ASSERT_TRUE(driver.perform("tap checkout-confirm"));
        ASSERT_TRUE(runUntil([&] { return !chargesOf(next).empty(); }));
        ASSERT_EQ(chargesOf(next).size(), 1u);
        EXPECT_EQ(chargesOf(next)[0]->merchantRefNumber, "ORDER-1001");
        const auto body = chargeBodies().back();
        EXPECT_EQ(body.value("merchantCode", ""), kBakery);
        EXPECT_EQ(body.value("merchantRefNum", ""), "ORDER-1001");
        EXPECT_EQ(body.value("customerProfileId", ""), "cust-777");
        for (const auto& request : simulator().recordedRequests()) {
            if (request.path.find("payments/charge") == std::string::npos || request.body.find("ORDER-1001") == std::string::npos)
                continue;
            EXPECT_EQ(request.header("Authorization").value_or(""), "Bearer tok-mona-5d41402abc4b2a76");
        }
    }

    /// On the address list that shows, the customer adds her home address and saves it.
    void saveAHomeAddressFromTheList() {
        ASSERT_TRUE(driver.waitForText("Default address")) << platform::inspect::render();
        ASSERT_TRUE(driver.perform("tap address-list-add"));
        ASSERT_TRUE(driver.waitForText("Governorate*")) << platform::inspect::render();
        settle(); // the governorates have loaded
        for (const auto& [row, choice] : {std::pair{"Governorate*", "Cairo"}, {"City*", "Nasr City"},
                                          {"Area*", "Abbas El Akkad"}, {"Street*", "Makram Ebeid"}})
            ASSERT_TRUE(pick(driver, row, choice)) << row << "\n" << platform::inspect::render();
        for (const char* action : {"type building = 27", "type floor = 4", "type apartment = 12", "swipe up",
                                   "touch address-type-home"})
            ASSERT_TRUE(driver.perform(action)) << action;
        ASSERT_TRUE(platform::inspect::tap("address-form-save"));
    }

    /// A guest pays Mona's order by a new card through 3-D Secure; the issuer takes the charge as
    /// the payer authenticates, and its answer, the redirect to the return address, trickles back.
    /// Returns once the issuer has the authentication.
    void payThroughASlowIssuer(HostCallbacks& callbacks, const std::string& card) {
        gatewaysim::FaultPlan slow;
        slow.probability = 1;
        slow.faults = {gatewaysim::Fault::SlowBody};
        slow.slowPause = 0.05;
        simulator().setFaultPlan(slow, "/acs/authenticate");
        auto p = parameters(monasOrder(false, false), callbacks, simulator().faultBaseURL());
        p.enable3Ds = true;
        FrameworkHelper::shared()->launchAnonymousSDK(p);
        ASSERT_TRUE(driver.waitForText("Card number"));
        ASSERT_TRUE(driver.perform("type card-number = " + card));
        ASSERT_TRUE(driver.perform("type card-expiry = 11/28"));
        ASSERT_TRUE(driver.perform("type card-cvv = 321"));
        ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
        ASSERT_TRUE(runUntil([] {
            for (const auto& request : simulator().recordedRequests())
                if (request.path.find("acs/authenticate") != std::string::npos) return true;
            return false;
        }));
    }

    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    std::shared_ptr<platform::ViewController> host = std::make_shared<platform::ViewController>();
    platform::inspect::Driver driver;
};

} // namespace

TEST_F(HostProgramTest, ALaunchFromInsideEachCallbackShowsSendsAndChargesOnlyItsOwnOrder) {
    enum class Moment { completion, merchantRecord, chargeAfterClose, errorAfterClose, cardAfterClose, addressAfterClose,
                        overtakenShippingAddress };
    struct Case {
        const char* name;
        Moment moment;
    };
    const Case cases[] = {{"the completion of a live launch", Moment::completion},
                          {"the merchant record of a live launch", Moment::merchantRecord},
                          {"the success of a dismissed order's charge", Moment::chargeAfterClose},
                          {"an error after the close", Moment::errorAfterClose},
                          {"a card saved after the close", Moment::cardAfterClose},
                          {"an address saved after the close", Moment::addressAfterClose},
                          {"the 204 of an overtaken shipping-address launch", Moment::overtakenShippingAddress}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        HostCallbacks first, next, between;
        bool relaunched = false;
        // The host closes what shows (if anything) and launches Mona's order from inside the callback.
        auto launchMona = [&] {
            if (std::exchange(relaunched, true)) return;
            if (host->presentedViewController()) host->dismiss(false);
            FrameworkHelper::shared()->launchAnonymousSDK(parameters(monasOrder(), next));
        };
        auto p = parameters(karimsOrder(c.moment == Moment::completion || c.moment == Moment::merchantRecord), first);
        switch (c.moment) {
        case Moment::completion:
            p.completionBlock = [&, record = p.completionBlock](auto status) {
                record(status);
                launchMona();
            };
            break;
        case Moment::merchantRecord:
            p.onSuccessHandler = [&, record = p.onSuccessHandler](const std::any& value) {
                record(value);
                if (merchantsOf(first) == 1) launchMona();
            };
            break;
        case Moment::chargeAfterClose:
            p.onSuccessHandler = [&, record = p.onSuccessHandler](const std::any& value) {
                record(value);
                if (!chargesOf(first).empty()) launchMona();
            };
            break;
        case Moment::errorAfterClose:
            p.errorBlock = [&, record = p.errorBlock](std::shared_ptr<VorekError> failure) {
                record(failure);
                launchMona();
            };
            break;
        case Moment::cardAfterClose:
            p = parameters(monasOrder(), first);
            p.onSuccessHandler = [&, record = p.onSuccessHandler](const std::any& value) {
                record(value);
                if (recordsOf<SavedCard>(first) == 1) launchMona();
            };
            break;
        case Moment::addressAfterClose:
            p = parameters(monasOrder(), first);
            p.onSuccessHandler = [&, record = p.onSuccessHandler](const std::any& value) {
                record(value);
                if (recordsOf<AddressList>(first) == 1) launchMona();
            };
            break;
        case Moment::overtakenShippingAddress:
            p = parameters(monasOrder(false), first);
            p.onPreCompletionHandler = [&, record = p.onPreCompletionHandler](std::shared_ptr<VorekError> failure) {
                record(failure);
                launchMona();
            };
            break;
        }
        if (c.moment == Moment::overtakenShippingAddress) {
            // Before the merchant answers, the host opens Karim's saved cards and closes them.
            FrameworkHelper::shared()->showController(SDKMode::addressShipping, p);
            FrameworkHelper::shared()->showController(SDKMode::savedCards, parameters(karimsOrder(true), between));
            host->dismiss(false);
        } else if (c.moment == Moment::addressAfterClose) {
            FrameworkHelper::shared()->showController(SDKMode::addressManager, p);
            ASSERT_NO_FATAL_FAILURE(saveAHomeAddressFromTheList());
            host->dismiss(true);
        } else if (c.moment == Moment::cardAfterClose) {
            FrameworkHelper::shared()->showController(SDKMode::addCard, p);
            ASSERT_TRUE(driver.waitForText("Card details")) << platform::inspect::render();
            for (const char* action : {"type card-number = 4000 0566 5566 5556", "type card-expiry = 10/30",
                                       "type card-cvv = 987", "type card-cvv-confirm = 987", "tap card-terms"})
                ASSERT_TRUE(driver.perform(action)) << action;
            ASSERT_TRUE(platform::inspect::tap("card-add"));
            host->dismiss(true);
        } else {
            FrameworkHelper::shared()->launchAnonymousSDK(p);
        }
        if (c.moment == Moment::chargeAfterClose || c.moment == Moment::errorAfterClose) {
            ASSERT_TRUE(driver.waitForText("Card number")) << platform::inspect::render();
            const bool declined = c.moment == Moment::errorAfterClose;
            ASSERT_TRUE(driver.perform(std::string("type card-number = ") +
                                       (declined ? "4000 0000 0000 9953" : "4111 1111 1111 1111")));
            ASSERT_TRUE(driver.perform("type card-expiry = 12/29"));
            ASSERT_TRUE(driver.perform("type card-cvv = 123"));
            ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
            host->dismiss(true);
        }
        ASSERT_TRUE(runUntil([&] { return relaunched; }));
        ASSERT_TRUE(runUntil([&] { return next.completions.size() == 1; }));
        monaPaysUponDelivery(next);
        settle();

        // The old launch heard its own records once, and nothing of the new order.
        EXPECT_EQ(merchantsOf(next), 1u);
        EXPECT_TRUE(next.errors.empty());
        for (const auto& charge : chargesOf(first)) EXPECT_EQ(charge->merchantRefNumber, "ORDER-3001");
        switch (c.moment) {
        case Moment::completion:
            EXPECT_EQ(first.completions.size(), 1u);
            // Its merchant answer lands once it was replaced: it is still published to it, once.
            EXPECT_EQ(merchantsOf(first), 1u);
            break;
        case Moment::merchantRecord:
            EXPECT_EQ(merchantsOf(first), 1u);
            break;
        case Moment::chargeAfterClose:
            EXPECT_EQ(chargesOf(first).size(), 1u);
            break;
        case Moment::errorAfterClose:
            ASSERT_EQ(first.errors.size(), 1u);
            EXPECT_EQ(first.errors[0]->message(), "Card declined by the issuer");
            break;
        case Moment::cardAfterClose:
            EXPECT_EQ(recordsOf<SavedCard>(first), 1u);
            EXPECT_EQ(recordsOf<SavedCard>(next), 0u);
            break;
        case Moment::addressAfterClose:
            EXPECT_EQ(recordsOf<AddressList>(first), 1u);
            EXPECT_EQ(recordsOf<AddressList>(next), 0u);
            break;
        case Moment::overtakenShippingAddress:
            ASSERT_EQ(first.preCompletions.size(), 1u);
            EXPECT_EQ(first.preCompletions[0]->errorCode(), 204);
            EXPECT_TRUE(first.completions.empty());
            break;
        }
        EXPECT_EQ(chargeBodies().size(), c.moment == Moment::chargeAfterClose || c.moment == Moment::errorAfterClose ? 2u : 1u);
        TearDown();
    }
}

TEST_F(HostProgramTest, AHostWaitingInsideCompletionBlockHearsTheMerchantAndItsCharge) {
    HostCallbacks callbacks;
    auto p = parameters(monasOrder(true, false), callbacks);
    bool waited = false;
    p.completionBlock = [&, record = p.completionBlock](auto status) {
        record(status);
        // A modal wait: the host runs the main queue itself until the outcome arrives.
        EXPECT_TRUE(runUntil([&] { return merchantsOf(callbacks) == 1; }));
        EXPECT_TRUE(driver.waitForText("Pay upon delivery"));
        EXPECT_TRUE(driver.perform("tap payment-method-CashOnDelivery"));
        EXPECT_TRUE(driver.perform("tap checkout-confirm"));
        EXPECT_TRUE(driver.waitForText("Done"));
        EXPECT_TRUE(driver.perform("tap receipt-done"));
        EXPECT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); }));
        waited = true;
    };
    FrameworkHelper::shared()->launchAnonymousSDK(p);
    ASSERT_TRUE(waited);
    EXPECT_EQ(merchantsOf(callbacks), 1u);
    ASSERT_EQ(chargesOf(callbacks).size(), 1u);
    EXPECT_EQ(chargesOf(callbacks)[0]->merchantRefNumber, "ORDER-1001");

    // A merchant code the gateway refuses: the refusal reaches the waiting host.
    host->dismiss(false);
    settle();
    HostCallbacks refused;
    auto unknown = parameters(monasOrder(true, true, "unknown-merchant"), refused);
    unknown.completionBlock = [&, record = unknown.completionBlock](auto status) {
        record(status);
        EXPECT_TRUE(runUntil([&] { return !refused.errors.empty(); }));
    };
    FrameworkHelper::shared()->launchAnonymousSDK(unknown);
    EXPECT_EQ(refused.completions.size(), 1u);
    ASSERT_EQ(refused.errors.size(), 1u);
    EXPECT_EQ(refused.errors[0]->message(), "Merchant not found");
}

// Without the fixture: in a process of its own, the worker's call is the first use of the library
// and of the main queue. It is carried out on the main thread, the process's first, once that
// runs the main queue.
TEST(HostProgramFirstCall, FromAWorkerThreadIsCarriedOutOnTheThreadThatRunsTheMainQueue) {
    HostCallbacks callbacks;
    auto host = std::make_shared<platform::ViewController>();
    auto parameters = testsupport::hostParameters(host, monasOrder(), callbacks, simulator().baseURL());
    std::thread worker([&] { FrameworkHelper::shared()->launchAnonymousSDK(parameters); });
    worker.join();
    EXPECT_TRUE(callbacks.completions.empty() && callbacks.preCompletions.empty()) << "nothing ran on the worker";
    auto window = std::make_shared<platform::Window>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    platform::inspect::Driver driver;
    EXPECT_TRUE(driver.waitUntil([&] { return merchantsOf(callbacks) == 1; }));
    EXPECT_TRUE(platform::MainQueue::isMainThread());
    EXPECT_EQ(callbacks.completions.size(), 1u);
    EXPECT_EQ(callbacks.offMainThread, 0u);
    bool workerIsMain = true;
    std::thread([&] { workerIsMain = platform::MainQueue::isMainThread(); }).join();
    EXPECT_FALSE(workerIsMain);
    host->dismiss(false);
    simulator().setCutsDelays(true);
    EXPECT_TRUE(platform::RunReset::windDown(10) && simulator().waitUntilIdle(10));
    simulator().setCutsDelays(false);
    platform::RunReset::resetAll();
}

// A host whose worker thread runs the main queue in a loop "to make the callbacks come", beside its
// main thread. The main queue runs on the main thread (the process's first thread) alone: the
// worker's every call is refused at once (a console line says so, once per thread), runs no task
// and drives no transfer, and the main thread's own running carries the launch to its payment.
// Ten orders in one process: each callback on the main thread, each payment heard once.
TEST_F(HostProgramTest, AWorkerRunningTheMainQueueBesideTheMainThreadIsRefusedAndEachPaymentComesOnTheMainThreadOnce) {
    for (int round = 1; round <= 10 && !HasFatalFailure(); ++round) {
        SCOPED_TRACE("order " + std::to_string(round));
        SetUp();
        testsupport::ConsoleCapture console;
        HostCallbacks callbacks;
        {
            std::atomic<bool> stop{false};
            std::promise<void> asked;
            std::thread worker([&] {
                platform::MainQueue::shared().runFor(0.01);
                asked.set_value();
                while (!stop) platform::MainQueue::shared().runFor(0.01);
            });
            asked.get_future().wait();  // the worker runs the queue from before the launch on
            struct Join {
                std::atomic<bool>& stop;
                std::thread& worker;
                ~Join() {
                    stop = true;
                    worker.join();
                }
            } join{stop, worker};
            FrameworkHelper::shared()->launchAnonymousSDK(parameters(monasOrder(), callbacks));
            monaPaysUponDelivery(callbacks);
            settle();
        }
        EXPECT_EQ(callbacks.completions.size(), 1u);
        EXPECT_EQ(merchantsOf(callbacks), 1u);
        EXPECT_EQ(chargesOf(callbacks).size(), 1u);
        EXPECT_EQ(chargeBodies().size(), 1u);
        EXPECT_TRUE(callbacks.errors.empty());
        EXPECT_EQ(callbacks.offMainThread, 0u);
        std::size_t refusals = 0;
        for (const auto& line : console.lines())
            refusals += line.find("MainQueue::runFor refused: called on a thread other than the main thread") != std::string::npos;
        EXPECT_EQ(refusals, 1u);
        TearDown();
    }
}

TEST_F(HostProgramTest, AThreeDSecureReturnOnItsWayWhenTheStepClosesIsTheLaunchsPaymentOnce) {
    for (const bool hostCloses : {true, false}) {
        SCOPED_TRACE(hostCloses ? "the host closes the library" : "the customer closes the step");
        SetUp();
        HostCallbacks callbacks, next;
        ASSERT_NO_FATAL_FAILURE(payThroughASlowIssuer(callbacks, "5555 5555 5555 4444"));
        if (hostCloses) {
            // The closing transition ends before the answer lands; the next order launches.
            host->dismiss(true);
            platform::MainQueue::shared().advance(0.5);
            FrameworkHelper::shared()->launchAnonymousSDK(parameters(monasOrder(), next));
            ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); }));
        } else {
            ASSERT_TRUE(platform::inspect::tap("auth-3ds-close"));
            platform::MainQueue::shared().advance(0.5);
            // The checkout ends the payment with the receipt: nothing to pay again.
            ASSERT_TRUE(driver.waitForText("Done")) << platform::inspect::render();
            EXPECT_TRUE(chargesOf(callbacks).empty());
            ASSERT_TRUE(driver.perform("tap receipt-done"));
            ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); }));
        }
        settle();
        ASSERT_EQ(chargesOf(callbacks).size(), 1u);
        EXPECT_EQ(chargesOf(callbacks)[0]->statusCode, 200);
        EXPECT_EQ(chargesOf(callbacks)[0]->merchantRefNumber, "ORDER-1001");
        EXPECT_TRUE(chargesOf(next).empty());
        EXPECT_EQ(chargeBodies().size(), 1u);
        TearDown();
    }

    // A refused authentication on its way as the host closes: no payment, so nothing for the host.
    SetUp();
    HostCallbacks refused;
    ASSERT_NO_FATAL_FAILURE(payThroughASlowIssuer(refused, "4000 0000 0000 3253"));
    host->dismiss(true);
    settle();
    EXPECT_TRUE(chargesOf(refused).empty());
    EXPECT_TRUE(refused.errors.empty());
}

// The host closes the library from inside a callback that publishes what a launch's screen has
// just loaded or saved (the checkout's merchant, the address list, an address the list's form
// saved). The launch is closed from that moment: the rest of the answer it came with sends nothing
// more for it and shows nothing.
TEST_F(HostProgramTest, AHostClosingInsideTheMerchantOrAddressListCallbackGetsNoFurtherRequestOfThatLaunch) {
    enum class Heard { merchant, addressList, savedAddress };
    struct Case {
        const char* name;
        Heard heard;
        SDKMode mode;
    };
    for (const Case& c : {Case{"the checkout's merchant", Heard::merchant, SDKMode::choosePaymentMethod},
                          Case{"the address list", Heard::addressList, SDKMode::addressManager},
                          Case{"the address chooser's list", Heard::addressList, SDKMode::addressShipping},
                          Case{"an address the list's form saved", Heard::savedAddress, SDKMode::addressManager}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        HostCallbacks first;
        std::optional<std::size_t> heardAt;
        auto p = parameters(monasOrder(), first);
        p.onSuccessHandler = [&, record = p.onSuccessHandler](const std::any& value) {
            record(value);
            // The merchant that arrived (the checkout first publishes an empty one as it loads).
            const auto* merchant = std::any_cast<std::shared_ptr<Merchant>>(&value);
            const auto* saved = std::any_cast<std::shared_ptr<AddressList>>(&value);
            const bool published = c.heard == Heard::merchant      ? merchant && *merchant
                                   : c.heard == Heard::addressList ? std::any_cast<std::vector<std::shared_ptr<AddressList>>>(&value) != nullptr
                                                                   : saved && *saved;
            if (!published || heardAt) return;
            heardAt = simulator().recordedRequests().size();
            host->dismiss(false);
        };
        if (c.heard == Heard::merchant) FrameworkHelper::shared()->launchAnonymousSDK(p);
        else FrameworkHelper::shared()->showController(c.mode, p);
        if (c.heard == Heard::savedAddress) {
            ASSERT_NO_FATAL_FAILURE(saveAHomeAddressFromTheList());
        }
        ASSERT_TRUE(runUntil([&] { return heardAt.has_value(); })) << platform::inspect::render();
        settle();
        // What the gateway received: the launch's first request (or, for the saved address, the
        // save last), and nothing once the host had heard its answer.
        std::string received;
        for (const auto& request : simulator().recordedRequests()) received += request.method + " " + request.path + "\n";
        switch (c.heard) {
        case Heard::merchant: EXPECT_EQ(received, "GET /dodeduvo-api/api/merchant/info\n"); break;
        case Heard::addressList: EXPECT_EQ(received, "GET /dodeduvo-api/api/customers/addresses\n"); break;
        case Heard::savedAddress:
            EXPECT_TRUE(received.starts_with("GET /dodeduvo-api/api/customers/addresses\n")) << received;
            EXPECT_TRUE(received.ends_with("POST /dodeduvo-api/api/customers/addresses\n")) << received;
            EXPECT_EQ(first.successes.size(), 2u);  // the list, then the saved address alone
            break;
        }
        EXPECT_EQ(simulator().recordedRequests().size(), *heardAt) << "requests of the closed launch after the host closed it";
        EXPECT_FALSE(platform::inspect::render().find("Toast") != std::string::npos) << platform::inspect::render();
        EXPECT_TRUE(first.errors.empty());
        TearDown();
    }
}

namespace {

const char* const kStillBeingConfirmed = "Your payment is still being confirmed";

/// How the issuer is slow once the payer has authenticated.
enum class Issuer { trickles, holdsThenRecovers };

/// The issuer's access page slow in `way`: its answer (the redirect to the return address, the
/// charge already taken) trickles back, or its first request is held unanswered and its
/// connection closed, and the request the transport sends again is answered.
void slowIssuer(Issuer way, double seconds) {
    gatewaysim::FaultPlan plan;
    plan.probability = 1;
    if (way == Issuer::trickles) {
        plan.faults = {gatewaysim::Fault::SlowBody};
        plan.slowPause = seconds / 25;
    } else {
        plan.faults = {gatewaysim::Fault::NoAnswer};
        plan.noAnswerHold = seconds;
        plan.faultedRequests = 1;
    }
    simulator().setFaultPlan(plan, "/acs/authenticate");
}

bool issuerAsked() {
    for (const auto& request : simulator().recordedRequests())
        if (request.path.find("acs/authenticate") != std::string::npos) return true;
    return false;
}

/// Mona confirms her saved card with its CVV on the checkout `p` opens, through 3-D Secure, until
/// the issuer has her authentication.
void confirmSavedCardUntilTheIssuerIsAsked(platform::inspect::Driver& driver, LaunchParameters p, bool issuerAnswers = true) {
    p.enable3Ds = true;
    FrameworkHelper::shared()->launchAnonymousSDK(p);
    ASSERT_TRUE(driver.waitForText("Mirtal cash")) << platform::inspect::render();
    for (const char* action : {"tap payment-method-PayUsingCC", "wait xxxx-1111", "select xxxx-1111",
                               "tap choose-card-close", "tap checkout-confirm", "wait Enter the CVV of your card",
                               "type Enter = 123"})
        ASSERT_TRUE(driver.perform(action)) << action << "\n" << platform::inspect::render();
    ASSERT_TRUE(platform::inspect::tap("OK"));
    if (issuerAnswers) {
        ASSERT_TRUE(driver.waitUntil(issuerAsked));
    }
}

} // namespace

TEST_F(HostProgramTest, AClosedThreeDSecureStepWhosePageStillLoadsIsTheOrdersOnePayment) {
    enum class Then { customerCloses, hostRelaunches };
    struct Case {
        const char* name;
        Issuer issuer;
        Then then;
        /// The method the customer confirms next ("" for the same card again).
        const char* next;
        bool skipReceipt;
    };
    const Case cases[] = {
        {"trickling, then her cash account, with the receipt", Issuer::trickles, Then::customerCloses, "CashAccount", false},
        {"trickling, then her loyalty points, receipt skipped", Issuer::trickles, Then::customerCloses, "Loyalty", true},
        {"trickling, then cash on delivery, with the receipt", Issuer::trickles, Then::customerCloses, "CashOnDelivery", false},
        {"trickling, then the same card, receipt skipped", Issuer::trickles, Then::customerCloses, "", true},
        {"held then recovered, then her cash account, receipt skipped", Issuer::holdsThenRecovers, Then::customerCloses,
         "CashAccount", true},
        {"held then recovered, then the same card, with the receipt", Issuer::holdsThenRecovers, Then::customerCloses, "",
         false},
        {"trickling as the host closes and launches the order again", Issuer::trickles, Then::hostRelaunches,
         "CashOnDelivery", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        HostCallbacks callbacks, next;
        slowIssuer(c.issuer, c.then == Then::hostRelaunches ? 5 : 2.5);
        // The issuer has her authentication (the gateway takes the charge then); its answer is slow.
        ASSERT_NO_FATAL_FAILURE(confirmSavedCardUntilTheIssuerIsAsked(
            driver, parameters(monasOrder(true, c.skipReceipt), callbacks, simulator().faultBaseURL())));
        ASSERT_EQ(chargeBodies().size(), 1u);

        if (c.then == Then::hostRelaunches) {
            host->dismiss(true);
            platform::MainQueue::shared().advance(0.5);
            FrameworkHelper::shared()->launchAnonymousSDK(parameters(monasOrder(true, true), next));
            ASSERT_TRUE(driver.waitForText("Pay upon delivery")) << platform::inspect::render();
        } else {
            ASSERT_TRUE(platform::inspect::tap("auth-3ds-close"));
            platform::MainQueue::shared().advance(0.5);
        }
        // The order's payment is on its way: the customer is told so and nothing more is charged.
        if (*c.next) {
            ASSERT_TRUE(driver.perform(std::string("tap payment-method-") + c.next));
        }
        ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
        EXPECT_TRUE(driver.waitForText(kStillBeingConfirmed)) << platform::inspect::render();
        EXPECT_EQ(chargeBodies().size(), 1u);
        EXPECT_TRUE(chargesOf(callbacks).empty());

        // The issuer's answer lands: the card payment ends as a return always does, once.
        if (c.then == Then::customerCloses && !c.skipReceipt) {
            ASSERT_TRUE(driver.waitForText("Done")) << platform::inspect::render();
            EXPECT_TRUE(chargesOf(callbacks).empty());
            ASSERT_TRUE(driver.perform("tap receipt-done"));
        }
        ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
        settle();
        ASSERT_EQ(chargesOf(callbacks).size(), 1u);
        EXPECT_EQ(chargesOf(callbacks)[0]->statusCode, 200);
        EXPECT_EQ(chargesOf(callbacks)[0]->merchantRefNumber, "ORDER-1001");
        EXPECT_EQ(chargesOf(callbacks)[0]->paymentMethod, "PayUsingCC");
        EXPECT_TRUE(chargesOf(next).empty());
        EXPECT_EQ(chargeBodies().size(), 1u);
        if (c.then == Then::hostRelaunches) {
            // The order is paid: the checkout launched for it meanwhile charges it no more.
            ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
            EXPECT_TRUE(driver.waitForText("This order has already been paid.")) << platform::inspect::render();
            settle();
            EXPECT_EQ(chargeBodies().size(), 1u);
            EXPECT_TRUE(chargesOf(next).empty());
            EXPECT_TRUE(next.errors.empty());
        }
        TearDown();
    }
}

TEST_F(HostProgramTest, AClosedStepWhoseAuthenticationFailsLetsTheCustomerPayAgain) {
    // The issuer refuses the authentication, its answer trickling back as she closes the step:
    // nothing was paid, so once that answer has landed her next Confirm pays upon delivery.
    HostCallbacks callbacks;
    ASSERT_NO_FATAL_FAILURE(payThroughASlowIssuer(callbacks, "4000 0000 0000 3253"));
    ASSERT_TRUE(platform::inspect::tap("auth-3ds-close"));
    platform::MainQueue::shared().advance(0.5);
    ASSERT_TRUE(driver.perform("tap payment-method-CashOnDelivery"));
    ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
    EXPECT_TRUE(driver.waitForText(kStillBeingConfirmed)) << platform::inspect::render();
    settle();
    EXPECT_TRUE(chargesOf(callbacks).empty());
    ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
    ASSERT_TRUE(driver.waitForText("Done")) << platform::inspect::render();
    ASSERT_TRUE(driver.perform("tap receipt-done"));
    ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); }));
    ASSERT_EQ(chargesOf(callbacks).size(), 1u);
    EXPECT_EQ(chargesOf(callbacks)[0]->paymentMethod, "CashOnDelivery");
    EXPECT_EQ(chargeBodies().size(), 2u);
}

TEST_F(HostProgramTest, ACartLineChangedBeforeConfirmIsShownBeforeItIsCharged) {
    enum class Change { quantity, price, addOn };
    struct Case {
        const char* method;
        Change change;
        /// The sub-total the changed lines come to.
        const char* subTotal;
        double amount;
    };
    const Case cases[] = {
        {"PayUsingCC", Change::quantity, "410.00", 410.0},   {"PayUsingCC", Change::price, "250.00", 250.0},
        {"PayUsingCC", Change::addOn, "242.50", 242.5},        {"CashOnDelivery", Change::quantity, "410.00", 410.0},
        {"CashOnDelivery", Change::price, "250.00", 250.0},    {"CashOnDelivery", Change::addOn, "242.50", 242.5},
        {"CashAccount", Change::quantity, "410.00", 410.0},  {"CashAccount", Change::price, "250.00", 250.0},
        {"CashAccount", Change::addOn, "242.50", 242.5},
    };
    for (const auto& c : cases) {
        const bool card = std::string(c.method) == "PayUsingCC";
        SCOPED_TRACE(std::string(c.method) + " " + c.subTotal);
        SetUp();
        HostCallbacks callbacks;
        // The host keeps the cart lines it hands over.
        auto model = monasOrder(!card, true);
        auto lines = *model->chargeItems();
        auto p = parameters(model, callbacks);
        p.enable3Ds = card;
        FrameworkHelper::shared()->launchAnonymousSDK(p);
        if (card) {
            ASSERT_TRUE(driver.waitForText("Card number")) << platform::inspect::render();
            for (const char* action : {"type card-number = 5555 5555 5555 4444", "type card-expiry = 11/28", "type card-cvv = 321"})
                ASSERT_TRUE(driver.perform(action)) << action;
        } else {
            ASSERT_TRUE(driver.waitForText("Mirtal cash")) << platform::inspect::render();
            ASSERT_TRUE(driver.perform(std::string("tap payment-method-") + c.method));
        }
        ASSERT_TRUE(driver.waitForText("230.00")) << platform::inspect::render();

        // The break-up shows; the host changes a line.
        switch (c.change) {
        case Change::quantity: lines[1]->quantity = 3; break;
        case Change::price: lines[0]->price = 40; break;
        case Change::addOn: {
            auto addOn = std::make_shared<ChargeItemsParamsModel>("jam", std::string("Apricot jam"), 12.5, 1);
            lines[0]->addons = std::vector<std::shared_ptr<ChargeItemsParamsModel>>{addOn};
            break;
        }
        }
        // This Confirm shows the figures worked out afresh and sends nothing.
        ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
        ASSERT_TRUE(driver.waitForText(c.subTotal)) << platform::inspect::render();
        settle();
        EXPECT_TRUE(chargeBodies().empty());
        // The next Confirm pays what is shown.
        ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
        ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
        settle();
        ASSERT_EQ(chargeBodies().size(), 1u);
        EXPECT_DOUBLE_EQ(chargeBodies()[0].value("amount", -1.0), c.amount) << chargeBodies()[0].dump();
        ASSERT_EQ(chargesOf(callbacks).size(), 1u);
        EXPECT_DOUBLE_EQ(chargesOf(callbacks)[0]->orderAmount.value_or(-1), c.amount);
        TearDown();
    }
}

TEST_F(HostProgramTest, APaidReturnThatNoReceiptCanShowOverStillReachesTheHostOnce) {
    // Mona closes the 3-D Secure step as the issuer's answer trickles back, and opens the add-card
    // screen over the checkout: the receipt cannot go over it, so the payment goes to the host at
    // once and the library closes.
    HostCallbacks callbacks;
    slowIssuer(Issuer::trickles, 2.5);
    ASSERT_NO_FATAL_FAILURE(
        confirmSavedCardUntilTheIssuerIsAsked(driver, parameters(monasOrder(true, false), callbacks, simulator().faultBaseURL())));
    ASSERT_TRUE(platform::inspect::tap("auth-3ds-close"));
    platform::MainQueue::shared().advance(0.5);
    for (const char* action : {"tap payment-method-PayUsingCC", "wait xxxx-1111", "tap choose-card-add", "wait Card details"})
        ASSERT_TRUE(driver.perform(action)) << action << "\n" << platform::inspect::render();
    EXPECT_TRUE(chargesOf(callbacks).empty());
    ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
    settle();
    ASSERT_EQ(chargesOf(callbacks).size(), 1u);
    EXPECT_EQ(chargesOf(callbacks)[0]->paymentMethod, "PayUsingCC");
    EXPECT_EQ(host->presentedViewController(), nullptr);
    EXPECT_EQ(chargeBodies().size(), 1u);
}

TEST_F(HostProgramTest, ACartLinesTaxIsShownInTheBreakUpAndNeverSent) {
    // The line's tax is the host's own figure: the break-up shows it, no charge carries it, and
    // the gateway charges (and its answer, the receipt's figures, shows) its own taxes alone.
    HostCallbacks callbacks;
    auto model = orderOf(customerOf("Mona Adel", "mona@example.com", "01012345678"), kBakery,
                         "9f1e2d3c4b5a69788796a5b4c3d2e1f0", "ORDER-1001",
                         {{{"itemId", "tart"}, {"description", "Lemon tart"}, {"price", 36.52}, {"quantity", 1}}}, true);
    (*model->chargeItems())[0]->tax = 3.14;
    FrameworkHelper::shared()->launchAnonymousSDK(parameters(model, callbacks));
    ASSERT_TRUE(driver.waitForText("Pay upon delivery")) << platform::inspect::render();
    ASSERT_TRUE(driver.perform("tap payment-method-CashOnDelivery"));
    const auto shown = platform::inspect::render();
    EXPECT_NE(shown.find("3.14"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\"Total\" | \"44.66 EGP\""), std::string::npos) << "the total counts the tax: " << shown;
    ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
    ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
    ASSERT_EQ(chargeBodies().size(), 1u);
    const auto body = chargeBodies()[0];
    EXPECT_DOUBLE_EQ(body.value("amount", -1.0), 36.52);
    for (const auto& line : body.value("chargeItems", nlohmann::json::array())) EXPECT_FALSE(line.contains("tax")) << line;
    const auto charge = chargesOf(callbacks)[0];
    EXPECT_DOUBLE_EQ(charge->taxes.value_or(-1), 0.0);
    EXPECT_DOUBLE_EQ(charge->paymentAmount.value_or(-1), 36.52 + 5.0);
}

namespace {

const char* const kAlreadyPaid = "This order has already been paid.";
const char* const kCouldNotConfirm =
    "We could not confirm your payment. Please do not pay again until the merchant confirms it.";
const char* const kChargePath = "/dodeduvo-api/api/payments/charge";

/// `fault` on every request to `path` (`faulted` < 0), or on the first `faulted` ones.
void faultOn(const std::string& path, gatewaysim::Fault fault, int faulted = -1, double slowPause = 0.005) {
    gatewaysim::FaultPlan plan;
    plan.probability = 1;
    plan.faults = {fault};
    plan.faultedRequests = faulted;
    plan.slowPause = slowPause;
    simulator().setFaultPlan(plan, path);
}

/// The errors of `callbacks` that say a payment's outcome is unknown.
std::size_t unknownOutcomes(const HostCallbacks& callbacks) {
    std::size_t count = 0;
    for (const auto& error : callbacks.errors) count += error && error->errorCode() == 107;
    return count;
}

bool chargeSent() {
    for (const auto& request : simulator().recordedRequests())
        if (request.path.find("payments/charge") != std::string::npos) return true;
    return false;
}

} // namespace

// The host closes Mona's checkout while its 3-D Secure step is paying the order and launches the
// same order again, on its contact screen. The step pays; whenever she reaches the new checkout,
// before the payment or after it (and again after going back), it charges the order no more.
TEST_F(HostProgramTest, ALaunchBegunBeforeAThreeDSecurePaymentNeverChargesItsOrder) {
    struct Case {
        const char* method;
        /// She reaches the checkout while the step is still paying, then goes back and on again.
        bool reachesCheckoutDuringTheStep;
    };
    const Case cases[] = {{"CashAccount", false}, {"CashOnDelivery", false}, {"CashAccount", true}, {"CashOnDelivery", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.reachesCheckoutDuringTheStep ? ", checkout during the step" : ""));
        SetUp();
        HostCallbacks callbacks, next;
        slowIssuer(Issuer::trickles, 5);
        ASSERT_NO_FATAL_FAILURE(confirmSavedCardUntilTheIssuerIsAsked(
            driver, parameters(monasOrder(true, true), callbacks, simulator().faultBaseURL())));
        host->dismiss(true);
        platform::MainQueue::shared().advance(0.5);
        auto model = monasOrder(true, true);
        model->setSkipCustomerInput(false);
        FrameworkHelper::shared()->launchAnonymousSDK(parameters(model, next));
        ASSERT_TRUE(driver.waitForText("Enter your contact details")) << platform::inspect::render();
        for (const char* action : {"type customer-email = mona@example.com", "type customer-mobile = 01012345678"})
            ASSERT_TRUE(driver.perform(action)) << action;
        if (c.reachesCheckoutDuringTheStep) {
            ASSERT_TRUE(driver.perform("tap customer-input-continue"));
            ASSERT_TRUE(driver.waitForText("Mirtal cash")) << platform::inspect::render();
            ASSERT_TRUE(driver.perform(std::string("tap payment-method-") + c.method));
            ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
            EXPECT_TRUE(driver.waitForText(kStillBeingConfirmed)) << platform::inspect::render();
        }
        // The step pays; the launch that started it hears it.
        ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
        settle();
        if (c.reachesCheckoutDuringTheStep) {
            ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
            EXPECT_TRUE(driver.waitForText(kAlreadyPaid)) << platform::inspect::render();
            ASSERT_TRUE(driver.perform("tap checkout-back")) << platform::inspect::render();
            ASSERT_TRUE(driver.waitForText("Enter your contact details")) << platform::inspect::render();
        }
        ASSERT_TRUE(driver.perform("tap customer-input-continue"));
        ASSERT_TRUE(driver.waitForText("Mirtal cash")) << platform::inspect::render();
        ASSERT_TRUE(driver.perform(std::string("tap payment-method-") + c.method));
        ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
        EXPECT_TRUE(driver.waitForText(kAlreadyPaid)) << platform::inspect::render();
        settle();
        EXPECT_EQ(chargeBodies().size(), 1u);
        EXPECT_EQ(chargesOf(callbacks).size(), 1u);
        EXPECT_TRUE(chargesOf(next).empty());
        EXPECT_TRUE(next.errors.empty());
        TearDown();
    }
}

// Mona confirms and her charge's answer is slow; the host closes the checkout meanwhile and
// launches the same order again. The new checkout waits for the charge, then charges it no more.
// A launch the host makes once it has heard the payment is its own decision: it pays.
TEST_F(HostProgramTest, ALaunchBegunWhileAChargeIsOnItsWayWaitsForItAndNeverChargesTheOrderAgain) {
    for (const char* method : {"CashOnDelivery", "CashAccount", "Loyalty"}) {
        SCOPED_TRACE(method);
        SetUp();
        HostCallbacks callbacks, next, later;
        faultOn(kChargePath, gatewaysim::Fault::SlowBody, 1, 0.1);
        FrameworkHelper::shared()->launchAnonymousSDK(parameters(monasOrder(true, true), callbacks, simulator().faultBaseURL()));
        ASSERT_TRUE(driver.waitForText("Mirtal cash")) << platform::inspect::render();
        ASSERT_TRUE(driver.perform(std::string("tap payment-method-") + method));
        ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
        ASSERT_TRUE(runUntil(chargeSent));
        host->dismiss(true);
        platform::MainQueue::shared().advance(0.5);
        FrameworkHelper::shared()->launchAnonymousSDK(parameters(monasOrder(true, true), next));
        ASSERT_TRUE(driver.waitForText("Mirtal cash")) << platform::inspect::render();
        ASSERT_TRUE(driver.perform(std::string("tap payment-method-") + method));
        ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
        EXPECT_TRUE(driver.waitForText(kStillBeingConfirmed)) << platform::inspect::render();
        EXPECT_EQ(chargeBodies().size(), 1u);
        ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
        ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
        EXPECT_TRUE(driver.waitForText(kAlreadyPaid)) << platform::inspect::render();
        settle();
        EXPECT_EQ(chargeBodies().size(), 1u);
        EXPECT_EQ(chargesOf(callbacks).size(), 1u);
        EXPECT_TRUE(chargesOf(next).empty());
        EXPECT_TRUE(next.errors.empty());

        // Order again, launched once the host heard the payment.
        host->dismiss(true);
        platform::MainQueue::shared().advance(0.5);
        FrameworkHelper::shared()->launchAnonymousSDK(parameters(monasOrder(true, true), later));
        ASSERT_TRUE(driver.waitForText("Pay upon delivery")) << platform::inspect::render();
        ASSERT_TRUE(driver.perform("tap payment-method-CashOnDelivery"));
        ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
        ASSERT_TRUE(runUntil([&] { return !chargesOf(later).empty(); })) << platform::inspect::render();
        EXPECT_EQ(chargeBodies().size(), 2u);
        TearDown();
    }
}

// A request that may take the money reaches the gateway (a charge) or the issuer (the 3-D Secure
// page), which takes it, and its answer never comes. The payment is unknown: the customer reads so
// in plain words, the host hears it once (107), and nobody charges the order again. A request that
// never left, or one the issuer refused before taking anything, leaves the order free.
TEST_F(HostProgramTest, APaymentWhoseAnswerNeverCameIsUnknownAndTheOrderIsChargedNoMore) {
    enum class Road { chargeReset, chargeCut, pageReset, pageResetResendAnswered, pagePastTheBound, pageRefused, pageUnreachable };
    enum class Outcome { unknown, paidByCard, free };
    struct Case {
        const char* name;
        Road road;
        /// The customer closes the step before the page's outcome (3-D Secure roads).
        bool closesStep;
        /// The method she confirms next ("" for the same card again).
        const char* next;
        Outcome outcome;
    };
    const Case cases[] = {
        {"a cash-account charge reset after the gateway took it", Road::chargeReset, false, "CashAccount", Outcome::unknown},
        {"a cash-on-delivery charge reset after the gateway took it", Road::chargeReset, false, "CashOnDelivery",
         Outcome::unknown},
        {"a cash-account charge whose answer is cut short", Road::chargeCut, false, "CashOnDelivery", Outcome::unknown},
        {"the page reset after the issuer took it, step closed, then her cash account", Road::pageReset, true,
         "CashAccount", Outcome::unknown},
        {"the page reset after the issuer took it, step open, then the same card", Road::pageReset, false, "",
         Outcome::unknown},
        {"the page's answer past the bound, step closed, then cash on delivery", Road::pagePastTheBound, true,
         "CashOnDelivery", Outcome::unknown},
        {"the page's answer past the bound, step open, then the same card", Road::pagePastTheBound, false, "",
         Outcome::unknown},
        {"the page reset once, the request sent again answered", Road::pageResetResendAnswered, true, "CashAccount",
         Outcome::paidByCard},
        {"the issuer refuses the page before taking anything", Road::pageRefused, true, "CashOnDelivery", Outcome::free},
        {"the issuer's page cannot be reached", Road::pageUnreachable, true, "CashOnDelivery", Outcome::free},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        HostCallbacks callbacks;
        const bool page = c.road != Road::chargeReset && c.road != Road::chargeCut;
        switch (c.road) {
        case Road::chargeReset: faultOn(kChargePath, gatewaysim::Fault::ResetBeforeReply); break;
        case Road::chargeCut: faultOn(kChargePath, gatewaysim::Fault::ShortBody); break;
        case Road::pageReset: faultOn("/acs/authenticate", gatewaysim::Fault::ResetBeforeReply); break;
        case Road::pageResetResendAnswered: faultOn("/acs/authenticate", gatewaysim::Fault::ResetBeforeReply, 1); break;
        case Road::pagePastTheBound: faultOn("/acs/authenticate", gatewaysim::Fault::SlowBody, -1, 0.2); break;
        case Road::pageRefused: faultOn("/acs/authenticate", gatewaysim::Fault::ServerError); break;
        case Road::pageUnreachable: simulator().setRefusedAccessPages(1); break;
        }
        if (page) {
            ASSERT_NO_FATAL_FAILURE(confirmSavedCardUntilTheIssuerIsAsked(
                driver, parameters(monasOrder(true, true), callbacks, simulator().faultBaseURL()),
                c.road != Road::pageUnreachable));
        } else {
            FrameworkHelper::shared()->launchAnonymousSDK(
                parameters(monasOrder(true, true), callbacks, simulator().faultBaseURL()));
            ASSERT_TRUE(driver.waitForText("Mirtal cash")) << platform::inspect::render();
            ASSERT_TRUE(driver.perform(std::string("tap payment-method-") + c.next));
            ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
        }
        if (page && c.closesStep) {
            ASSERT_TRUE(driver.waitUntil([] { return platform::inspect::find("auth-3ds-close") != nullptr; }));
            if (c.road == Road::pageUnreachable) settle();
            ASSERT_TRUE(platform::inspect::tap("auth-3ds-close"));
            platform::MainQueue::shared().advance(0.5);
        }
        // The page's load runs past its bound on the run loop's clock.
        if (c.road == Road::pagePastTheBound) platform::MainQueue::shared().advance(61);
        if (c.outcome == Outcome::unknown) {
            EXPECT_TRUE(driver.waitForText(kCouldNotConfirm)) << platform::inspect::render();
            ASSERT_TRUE(runUntil([&] { return unknownOutcomes(callbacks) > 0; })) << platform::inspect::render();
        } else if (c.outcome == Outcome::paidByCard) {
            ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
        }
        settle();
        if (c.outcome != Outcome::paidByCard) {
            // She confirms again, by another method or the same card.
            if (*c.next && page) {
                ASSERT_TRUE(driver.perform(std::string("tap payment-method-") + c.next));
            }
            if (!*c.next) {
                for (const char* action : {"tap payment-method-PayUsingCC", "wait xxxx-1111", "select xxxx-1111", "tap choose-card-close"})
                    ASSERT_TRUE(driver.perform(action)) << action << "\n" << platform::inspect::render();
            }
            ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
        }
        if (c.outcome == Outcome::unknown) {
            EXPECT_TRUE(driver.waitForText(kCouldNotConfirm)) << platform::inspect::render();
            settle();
            EXPECT_EQ(chargeBodies().size(), 1u);
            EXPECT_EQ(unknownOutcomes(callbacks), 1u);
            EXPECT_TRUE(chargesOf(callbacks).empty());
        } else if (c.outcome == Outcome::paidByCard) {
            settle();
            EXPECT_EQ(chargeBodies().size(), 1u);
            EXPECT_EQ(chargesOf(callbacks).size(), 1u);
            EXPECT_EQ(chargesOf(callbacks)[0]->paymentMethod, "PayUsingCC");
            EXPECT_TRUE(callbacks.errors.empty());
        } else {
            ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
            settle();
            EXPECT_EQ(chargesOf(callbacks).size(), 1u);
            EXPECT_EQ(chargesOf(callbacks)[0]->paymentMethod, c.next);
            EXPECT_EQ(unknownOutcomes(callbacks), 0u);
            EXPECT_EQ(chargeBodies().size(), 2u);
        }
        TearDown();
    }
}

// Mona closes the 3-D Secure step while the issuer's answer trickles back and goes back to her
// contact screen (and on to a new checkout). The paid return ends the payment where she stands:
// its receipt over the screen that shows, whose Done hands it to the host once, or the host at
// once when the receipt is skipped.
TEST_F(HostProgramTest, APaidReturnWhoseCheckoutWasLeftShowsItsReceiptWhereTheCustomerStands) {
    enum class Stands { onTheContactScreen, onANewCheckout };
    struct Case {
        Stands stands;
        bool skipReceipt;
    };
    const Case cases[] = {{Stands::onTheContactScreen, false}, {Stands::onANewCheckout, false}, {Stands::onANewCheckout, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stands == Stands::onANewCheckout ? "on a new checkout" : "on the contact screen") +
                     (c.skipReceipt ? ", receipt skipped" : ""));
        SetUp();
        HostCallbacks callbacks;
        slowIssuer(Issuer::trickles, 4);
        auto model = monasOrder(true, c.skipReceipt);
        model->setSkipCustomerInput(false);
        auto p = parameters(model, callbacks, simulator().faultBaseURL());
        p.enable3Ds = true;
        FrameworkHelper::shared()->launchAnonymousSDK(p);
        for (const char* action : {"wait Enter your contact details", "type customer-email = mona@example.com",
                                   "type customer-mobile = 01012345678", "tap customer-input-continue", "wait Mirtal cash",
                                   "tap payment-method-PayUsingCC", "wait xxxx-1111", "select xxxx-1111",
                                   "tap choose-card-close", "tap checkout-confirm", "wait Enter the CVV of your card",
                                   "type Enter = 123"})
            ASSERT_TRUE(driver.perform(action)) << action << "\n" << platform::inspect::render();
        ASSERT_TRUE(platform::inspect::tap("OK"));
        ASSERT_TRUE(driver.waitUntil(issuerAsked));
        ASSERT_TRUE(platform::inspect::tap("auth-3ds-close"));
        platform::MainQueue::shared().advance(0.5);
        ASSERT_TRUE(driver.perform("tap checkout-back"));
        ASSERT_TRUE(driver.waitForText("Enter your contact details")) << platform::inspect::render();
        if (c.stands == Stands::onANewCheckout) {
            ASSERT_TRUE(driver.perform("tap customer-input-continue"));
            ASSERT_TRUE(driver.waitForText("Mirtal cash")) << platform::inspect::render();
        }
        EXPECT_TRUE(chargesOf(callbacks).empty());
        if (c.skipReceipt) {
            ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
        } else {
            ASSERT_TRUE(driver.waitForText("Done")) << platform::inspect::render();
            EXPECT_TRUE(chargesOf(callbacks).empty());
            ASSERT_TRUE(driver.perform("tap receipt-done"));
        }
        settle();
        ASSERT_EQ(chargesOf(callbacks).size(), 1u);
        EXPECT_EQ(chargesOf(callbacks)[0]->paymentMethod, "PayUsingCC");
        EXPECT_EQ(host->presentedViewController(), nullptr) << platform::inspect::render();
        EXPECT_EQ(chargeBodies().size(), 1u);
        TearDown();
    }
}

// The customer's name, e-mail and mobile and the merchant's order reference travel in every charge
// body, and a body carries UTF-8 only: a launch whose text is not is refused before anything is
// sent, and a text the host changes to such a one after the launch is refused at Confirm with an
// error that says the request is invalid (not an answer that could not be read: nothing was sent).
TEST_F(HostProgramTest, AnOrderTextThatIsNotUTF8IsRefusedAtTheLaunchAndAtConfirmWithNothingSent) {
    struct Text {
        const char* key;
        std::function<std::optional<std::string>(VorekLaunchModel&)> get;
        std::function<void(VorekLaunchModel&, std::optional<std::string>)> set;
    };
    const Text texts[] = {
        {"customerName", [](VorekLaunchModel& m) { return m.customer()->customerName(); },
         [](VorekLaunchModel& m, std::optional<std::string> v) { m.customer()->setCustomerName(std::move(v)); }},
        {"customerEmail", [](VorekLaunchModel& m) { return m.customer()->customerEmail(); },
         [](VorekLaunchModel& m, std::optional<std::string> v) { m.customer()->setCustomerEmail(std::move(v)); }},
        {"customerMobile", [](VorekLaunchModel& m) { return m.customer()->customerMobile(); },
         [](VorekLaunchModel& m, std::optional<std::string> v) { m.customer()->setCustomerMobile(std::move(v)); }},
        {"merchantRefNum", [](VorekLaunchModel& m) { return m.merchant()->merchantRefNum(); },
         [](VorekLaunchModel& m, std::optional<std::string> v) { m.merchant()->setMerchantRefNum(std::move(v)); }},
    };
    const std::string notUTF8 = "Mona \xc3(";
    for (const auto& text : texts) {
        for (bool atLaunch : {true, false}) {
            SCOPED_TRACE(std::string(text.key) + (atLaunch ? ", at the launch" : ", after the launch"));
            SetUp();
            HostCallbacks callbacks;
            auto model = monasOrder(true);
            const auto kept = text.get(*model);
            if (atLaunch) {
                text.set(*model, notUTF8);
                FrameworkHelper::shared()->launchAnonymousSDK(parameters(model, callbacks));
                settle();
                ASSERT_EQ(callbacks.errors.size(), 1u);
                ASSERT_TRUE(callbacks.errors[0]);
                EXPECT_EQ(callbacks.errors[0]->errorCode(), 9944);
                EXPECT_EQ(callbacks.errors[0]->message(), "Invalid Request");
                EXPECT_EQ(callbacks.total(), 1u);
                EXPECT_EQ(host->presentedViewController(), nullptr);
                EXPECT_TRUE(simulator().recordedRequests().empty());
                TearDown();
                continue;
            }
            FrameworkHelper::shared()->launchAnonymousSDK(parameters(model, callbacks));
            ASSERT_TRUE(driver.waitForText("Pay upon delivery")) << platform::inspect::render();
            ASSERT_TRUE(driver.perform("tap payment-method-CashOnDelivery"));
            text.set(*model, notUTF8);
            ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
            ASSERT_TRUE(runUntil([&] { return !callbacks.errors.empty(); })) << platform::inspect::render();
            settle();
            ASSERT_EQ(callbacks.errors.size(), 1u);
            ASSERT_TRUE(callbacks.errors[0]);
            EXPECT_EQ(callbacks.errors[0]->errorCode(), 9944);
            EXPECT_EQ(callbacks.errors[0]->message(), "Invalid Request");
            EXPECT_TRUE(chargeBodies().empty());
            // The host puts the text right: the next Confirm pays, and the charge carries it.
            text.set(*model, kept);
            ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
            ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
            settle();
            ASSERT_EQ(chargeBodies().size(), 1u);
            EXPECT_EQ(chargeBodies()[0].value(text.key, ""), kept.value_or("?"));
            EXPECT_EQ(callbacks.errors.size(), 1u);
            TearDown();
        }
    }
}

namespace {

/// The ValU charges among the charge bodies (a verification carries no bill).
std::vector<nlohmann::json> valuCharges(const std::vector<nlohmann::json>& bodies) {
    std::vector<nlohmann::json> out;
    for (const auto& body : bodies)
        if (body.value("paymentMethod", "") == "VALU" && body.contains("valUBillData")) out.push_back(body);
    return out;
}

/// The ValU verifications among the charge bodies.
std::vector<nlohmann::json> valuVerifications(const std::vector<nlohmann::json>& bodies) {
    std::vector<nlohmann::json> out;
    for (const auto& body : bodies)
        if (body.value("paymentMethod", "") == "VALU" && !body.contains("valUBillData")) out.push_back(body);
    return out;
}

} // namespace

// Mona verifies her ValU code for her cake and picks 12 months; the host then doubles the cake,
// after the plans showed or while the one-time code prompt shows. The Confirm that finds the new
// figure lets go of the verification of the old one: its plans go, the code field shows again, and
// nothing is sent. She verifies again where she stands and pays the figure shown; no ValU charge
// goes out against the verification of the old amount.
TEST_F(HostProgramTest, AValUVerificationOfTheOldFigureIsLetGoAndTheFigureShownIsPaid) {
    for (bool atTheCodePrompt : {false, true}) {
        SCOPED_TRACE(atTheCodePrompt ? "while the one-time code prompt shows" : "after the plans showed");
        SetUp();
        HostCallbacks callbacks;
        auto model = orderOf(customerOf("Mona Adel", "mona@example.com", "01012345678", "cust-777",
                                        "tok-mona-5d41402abc4b2a76", "Mona#2026"),
                             kBakery, "9f1e2d3c4b5a69788796a5b4c3d2e1f0", "ORDER-1013",
                             {{{"itemId", "wedding-cake"}, {"description", "Three-tier wedding cake"}, {"price", 1450.0},
                               {"quantity", 1}}},
                             true);
        auto lines = *model->chargeItems();
        FrameworkHelper::shared()->launchAnonymousSDK(parameters(model, callbacks));
        auto verifyAndChoose = [&] {
            for (const char* action : {"type text-input = VALU-5508", "tap text-input-right-button", "wait 12 Months",
                                       "touch 12 Months"})
                if (!driver.perform(action)) return ::testing::AssertionFailure() << action << "\n" << platform::inspect::render();
            return ::testing::AssertionSuccess();
        };
        ASSERT_TRUE(driver.waitForText("ValU")) << platform::inspect::render();
        ASSERT_TRUE(driver.perform("tap payment-method-VALU"));
        ASSERT_TRUE(verifyAndChoose());
        if (atTheCodePrompt) {
            ASSERT_TRUE(driver.perform("tap checkout-confirm"));
            ASSERT_TRUE(driver.perform("wait Enter"));
            lines[0]->quantity = 2;
            ASSERT_TRUE(driver.perform("type Enter = 482913"));
            ASSERT_TRUE(driver.perform("tap OK"));
        } else {
            lines[0]->quantity = 2;
            ASSERT_TRUE(driver.perform("tap checkout-confirm"));
        }
        ASSERT_TRUE(driver.waitForText("2900.00")) << platform::inspect::render();
        settle();
        EXPECT_TRUE(valuCharges(chargeBodies()).empty());
        EXPECT_TRUE(platform::inspect::field("text-input")) << platform::inspect::render();
        EXPECT_FALSE(platform::inspect::find("12 Months")) << platform::inspect::render();

        ASSERT_TRUE(verifyAndChoose());
        for (const char* action : {"tap checkout-confirm", "wait Enter", "type Enter = 482913", "tap OK"})
            ASSERT_TRUE(driver.perform(action)) << action << "\n" << platform::inspect::render();
        ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
        settle();
        EXPECT_TRUE(callbacks.errors.empty()) << (callbacks.errors.empty() || !callbacks.errors[0]
                                                      ? ""
                                                      : callbacks.errors[0]->message().value_or(""));
        const auto bodies = chargeBodies();
        const auto paid = valuCharges(bodies);
        const auto verified = valuVerifications(bodies);
        ASSERT_EQ(paid.size(), 1u);
        ASSERT_EQ(verified.size(), 2u);
        EXPECT_DOUBLE_EQ(verified[0].value("amount", -1.0), 1450.0);
        EXPECT_DOUBLE_EQ(verified[1].value("amount", -1.0), 2900.0);
        EXPECT_DOUBLE_EQ(paid[0].value("amount", -1.0), 2900.0);
        // The payment reaches the host as it is answered and again as it ends (the receipt skipped).
        for (const auto& charge : chargesOf(callbacks)) {
            EXPECT_EQ(charge->statusCode, 200);
            EXPECT_DOUBLE_EQ(charge->orderAmount.value_or(-1), 2900.0);
        }
        TearDown();
    }
}

// Hana picks 12 months for her sofa of 12,000; the host then makes it five sofas. The Confirm that
// shows the new figure drops the plan chosen from tiles priced for the old one: she pays the
// whole amount unless she chooses a plan again from the tiles for the figure shown.
TEST_F(HostProgramTest, AnInstallmentPlanChosenBeforeACartChangeIsNotSentForTheNewFigure) {
    struct Case {
        const char* name;
        const char* chosenAgain;  // the tile she touches after the change, if any
        std::optional<int> planSent;
    };
    const Case cases[] = {{"chosen again", "6 Months", 9}, {"not chosen again", nullptr, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        HostCallbacks callbacks;
        auto model = orderOf(customerOf("Hana Said", "hana@example.com", "01234567890", "cust-999",
                                        "tok-hana-9b2c4e6a8d0f1357", "Hana#2026"),
                             "Hq4sW8eLt2ZyUc6V", "5e6f7a8b9c0d1e2f3a4b5c6d7e8f9a0b", "ORDER-1005",
                             {{{"itemId", "sofa-3"}, {"description", "Three-seat sofa"}, {"price", 12000.0}, {"quantity", 1}}},
                             true);
        auto lines = *model->chargeItems();
        FrameworkHelper::shared()->launchAnonymousSDK(parameters(model, callbacks));
        for (const char* action : {"wait Credit / Debit Card", "tap payment-method-PayUsingCC", "wait xxxx-4242",
                                   "select xxxx-4242", "tap choose-card-close", "wait 12 Months", "touch 12 Months"})
            ASSERT_TRUE(driver.perform(action)) << action << "\n" << platform::inspect::render();
        lines[0]->quantity = 5;
        ASSERT_TRUE(driver.perform("tap checkout-confirm"));
        ASSERT_TRUE(driver.waitForText("60000.00")) << platform::inspect::render();
        settle();
        EXPECT_TRUE(chargeBodies().empty());
        if (c.chosenAgain) {
            ASSERT_TRUE(driver.perform(std::string("touch ") + c.chosenAgain));
        }
        for (const char* action : {"tap checkout-confirm", "wait Enter the CVV of your card", "type Enter = 424", "tap OK"})
            ASSERT_TRUE(driver.perform(action)) << action << "\n" << platform::inspect::render();
        ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
        settle();
        ASSERT_EQ(chargeBodies().size(), 1u);
        const auto body = chargeBodies()[0];
        EXPECT_DOUBLE_EQ(body.value("amount", -1.0), 60000.0);
        if (c.planSent) {
            EXPECT_EQ(body.value("installmentPlanId", -1), *c.planSent) << body.dump();
        } else {
            EXPECT_FALSE(body.contains("installmentPlanId")) << body.dump();
        }
        TearDown();
    }
}

// What the launch keeps (as the README says): the customer and merchant objects and each cart line
// the host handed it, whose changes it sees; not the launch model's list or its choice of objects,
// so a shorter list or another customer or merchant handed over after the launch is not seen. The
// break-up shows what is charged.
TEST_F(HostProgramTest, AListOrObjectHandedOverAfterTheLaunchIsNotSeenAChangedObjectIs) {
    HostCallbacks callbacks;
    auto model = monasOrder(true);
    auto customer = model->customer();
    auto lines = *model->chargeItems();
    FrameworkHelper::shared()->launchAnonymousSDK(parameters(model, callbacks));
    ASSERT_TRUE(driver.waitForText("Pay upon delivery")) << platform::inspect::render();
    ASSERT_TRUE(driver.perform("tap payment-method-CashOnDelivery"));
    ASSERT_TRUE(driver.waitForText("230.00")) << platform::inspect::render();

    model->setChargeItems(ChargeItems{lines[0]});
    model->setCustomer(std::make_shared<LaunchCustomerModel>("Karim Fathy", "karim@example.com", "01198765432"));
    model->setMerchant(std::make_shared<LaunchMerchantModel>(kBooks, "ORDER-3001", "0a1b2c3d4e5f60718293a4b5c6d7e8f9"));
    customer->setCustomerEmail(std::string("mona.adel@example.com"));
    lines[1]->quantity = 2;

    // The changed line is shown first; the list and the objects stay those of the launch.
    ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
    ASSERT_TRUE(driver.waitForText("320.00")) << platform::inspect::render();
    settle();
    EXPECT_TRUE(chargeBodies().empty());
    ASSERT_TRUE(platform::inspect::tap("checkout-confirm"));
    ASSERT_TRUE(runUntil([&] { return !chargesOf(callbacks).empty(); })) << platform::inspect::render();
    settle();
    ASSERT_EQ(chargeBodies().size(), 1u);
    const auto body = chargeBodies()[0];
    EXPECT_DOUBLE_EQ(body.value("amount", -1.0), 320.0);
    ASSERT_EQ(body.value("chargeItems", nlohmann::json::array()).size(), 2u) << body.dump();
    EXPECT_EQ(body.value("customerName", ""), "Mona Adel");
    EXPECT_EQ(body.value("customerEmail", ""), "mona.adel@example.com");
    EXPECT_EQ(body.value("merchantCode", ""), kBakery);
    EXPECT_EQ(body.value("merchantRefNum", ""), "ORDER-1001");
    ASSERT_EQ(chargesOf(callbacks).size(), 1u);
    EXPECT_DOUBLE_EQ(chargesOf(callbacks)[0]->orderAmount.value_or(-1), 320.0);
}
