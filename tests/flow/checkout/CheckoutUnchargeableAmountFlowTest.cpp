// Orders whose amounts cannot be charged, against the simulator: a sub-total below 0, one that is
// no number or too large to charge exactly, a total that the merchant's fee takes below 0, and a
// host AVL fee that is no number or below 0. The Confirm is refused with the host's error and a
// toast, nothing reaches the gateway, and no amount reads "nan" or "inf"; a negative line in a cart
// still above 0 is charged as it stands, and so is a free order (a sub-total of 0), whose fees are
// still due. A cart with a line that is not there, or with a text that is not UTF-8, is refused at a
// launch whose requests carry the cart, before anything shows or is sent, and so is a customer's or
// merchant's text that is not UTF-8 at a launch whose requests carry it; the launches that never
// send them open.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/foundation/Locale.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

using namespace vorek;

namespace {

constexpr double kUnchargeableNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUnchargeableInf = std::numeric_limits<double>::infinity();

ChargeItems unchargeableCart(std::initializer_list<std::pair<double, std::int64_t>> lines) {
    ChargeItems items;
    int n = 0;
    for (auto [price, quantity] : lines)
        items.push_back(std::make_shared<ChargeItemsParamsModel>("item-" + std::to_string(++n), "Line", price, quantity));
    return items;
}

} // namespace

class CheckoutUnchargeableAmountFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    /// The host's error callback got the refusal of an amount that cannot be charged, once.
    void expectRefused() {
        ASSERT_TRUE(waitForHostErrors(1)) << rendering();
        ASSERT_TRUE(callbacks.errors[0]);
        EXPECT_EQ(callbacks.errors[0]->errorCode(), rawValue(ErrorCode::invalidRequest));
        EXPECT_TRUE(toastShown(callbacks.errors[0]->message().value_or("?"))) << rendering();
        settle(3);
        EXPECT_EQ(charges(), 0u);
        EXPECT_TRUE(hostCharges().empty());
        EXPECT_TRUE(checkout());
    }
    void expectNoNonNumberShown() {
        const std::string shown = rendering();
        for (const char* word : {"nan", "inf"}) EXPECT_EQ(shown.find(word), std::string::npos) << word << "\n" << shown;
    }
};

TEST_F(CheckoutUnchargeableAmountFlowTest, AConfirmOfAnAmountThatCannotBeChargedSendsNothing) {
    struct Case {
        const char* name;
        ChargeItems items;
        const char* method;     // the payment-method row tapped
        std::optional<double> charged;  // the amount sent; none: refused
    };
    const Case cases[] = {
        {"negative price", unchargeableCart({{-50, 1}}), "CashOnDelivery", std::nullopt},
        {"negative quantity", unchargeableCart({{50, -2}}), "CashOnDelivery", std::nullopt},
        {"price that is no number", unchargeableCart({{kUnchargeableNaN, 1}}), "CashOnDelivery", std::nullopt},
        {"infinite price", unchargeableCart({{kUnchargeableInf, 1}}), "CashOnDelivery", std::nullopt},
        {"price too large to write", unchargeableCart({{1e300, 1}}), "CashOnDelivery", std::nullopt},
        // From 10^13 on, a double no longer holds every figure in piastres: the body, the signature
        // and the break-up could each write another one.
        {"sub-total too large to charge exactly", unchargeableCart({{5e12, 2}}), "CashOnDelivery", std::nullopt},
        {"third decimal past 2^53 piastres", unchargeableCart({{1e15 + 0.125, 1}}), "CashOnDelivery", std::nullopt},
        // Refused before the CVV is asked for.
        {"negative price, by card", unchargeableCart({{-50, 1}}), "card", std::nullopt},
        {"a negative line, sub-total above 0", unchargeableCart({{100, 2}, {-30, 1}}), "CashOnDelivery", 170},
        // A free order still pays its fees: its sub-total of 0 is charged.
        {"empty cart", {}, "CashOnDelivery", 0},
        {"lines that cancel out", unchargeableCart({{50, 1}, {-50, 1}}), "CashOnDelivery", 0},
        {"the largest sub-total charged exactly", unchargeableCart({{9999999999999.99, 1}}), "CashOnDelivery",
         9999999999999.99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        auto model = launchModel(true);
        model->setChargeItems(c.items);
        FrameworkHelper::shared()->launchAnonymousSDK(launchParameters(model));
        settle();
        ASSERT_TRUE(waitForText("Credit / Debit Card"));
        if (std::string(c.method) == "card") chooseSavedCard("1111");
        else act({std::string("tap payment-method-") + c.method});
        settle();
        expectNoNonNumberShown();
        act({"tap checkout-confirm"});
        if (!c.charged) {
            expectRefused();
            EXPECT_FALSE(platform::inspect::field("Enter")) << "no CVV asked for";
            expectNoNonNumberShown();
            act({"tap checkout-back"});
            settle();
        } else {
            ASSERT_TRUE(waitForHostCharges(1));
            ASSERT_EQ(charges(), 1u);
            EXPECT_EQ(chargeBodies()[0]["amount"], *c.charged);
            EXPECT_TRUE(callbacks.errors.empty());
        }
        EXPECT_FALSE(host->presentedViewController());
    }
}

TEST_F(CheckoutUnchargeableAmountFlowTest, AnAVLFeeThatIsNoNumberOrBelowZeroSendsNothing) {
    struct Case {
        const char* name;
        double fee;
        bool sent;
    };
    const Case cases[] = {{"no number", kUnchargeableNaN, false}, {"infinite", kUnchargeableInf, false}, {"below 0", -200, false},
                          {"0", 0, true}, {"5", 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        auto model = launchModel(false);
        model->setBeneficiaryName(std::string("Omar Adel"));
        model->setBeneficiaryWalletNumber(std::string("01098765432"));
        model->setAvlFees(c.fee);
        FrameworkHelper::shared()->launchAVL(launchParameters(model));
        settle();
        ASSERT_TRUE(driver.waitUntil([] { return platform::inspect::field("avl-amount") != nullptr; }));
        act({"type avl-amount = 300", "type avl-sender-name = Mona Adel", "type card-number = 4111 1111 1111 1111",
             "type card-expiry = 12/29", "type card-cvv = 123"});
        checkout()->view()->endEditing(true);
        settle();
        expectNoNonNumberShown();
        act({"tap checkout-confirm"});
        if (!c.sent) {
            expectRefused();
            act({"tap checkout-back"});
            settle();
        } else {
            ASSERT_TRUE(waitForHostCharges(1));
            ASSERT_EQ(charges(), 1u);
            EXPECT_EQ(chargeBodies()[0]["amount"], 300.0);
        }
        EXPECT_FALSE(host->presentedViewController());
    }
}

TEST_F(CheckoutUnchargeableAmountFlowTest, ALaunchWhoseCartHoldsALineThatCannotBeChargedIsRefusedBeforeAnythingIsSent) {
    auto line = [](const char* id) { return std::make_shared<ChargeItemsParamsModel>(id, "Line", 35.0, 1); };
    auto withAbsentAddOn = line("with-add-on");
    withAbsentAddOn->addons = ChargeItems{line("add-on"), nullptr};
    auto badId = std::make_shared<ChargeItemsParamsModel>("item-\xff", "Line", 35.0, 1);
    auto badDescription = std::make_shared<ChargeItemsParamsModel>("item-1", "Caf\xc3", 35.0, 1);  // cut short
    auto overlong = std::make_shared<ChargeItemsParamsModel>("item-1", "\xc0\xaf", 35.0, 1);
    auto surrogate = std::make_shared<ChargeItemsParamsModel>("item-1", "\xed\xa0\x80", 35.0, 1);
    auto withBadAddOn = line("with-add-on");
    withBadAddOn->addons = ChargeItems{std::make_shared<ChargeItemsParamsModel>("add-on", "\x80", 1.0, 1)};
    auto badReservation = line("reserved");
    badReservation->reservationCodes = std::vector<std::string>{"R-1", "R-\xfe"};
    struct Case {
        const char* name;
        ChargeItems items;
    };
    const Case cases[] = {{"the only line", {nullptr}},
                          {"after a line", {line("first"), nullptr}},
                          {"an add-on of a line", {withAbsentAddOn}},
                          {"an id that is not UTF-8", {line("first"), badId}},
                          {"a description cut short", {badDescription}},
                          {"an overlong form", {overlong}},
                          {"a surrogate", {surrogate}},
                          {"an add-on's description", {withBadAddOn}},
                          {"a reservation code", {badReservation}}};
    auto configuration = VorekSDKConfigurationManager::shared();
    for (const auto& c : cases) {
        for (const char* entry : {"ordinary", "checkout mode", "shipping mode"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + entry);
            callbacks = {};
            sim().clearRecordedRequests();
            const auto serverBefore = configuration->serverAddress;
            const auto cartBefore = SDKInitializeModel::shared()->chargeItems;
            auto model = launchModel(std::string(entry) != "shipping mode");
            model->setChargeItems(c.items);
            auto parameters = launchParameters(model);
            parameters.baseURL = std::string("http://127.0.0.1:9/");
            if (std::string(entry) == "ordinary") FrameworkHelper::shared()->launchAnonymousSDK(parameters);
            else if (std::string(entry) == "checkout mode") FrameworkHelper::shared()->showController(SDKMode::choosePaymentMethod, parameters);
            else FrameworkHelper::shared()->showController(SDKMode::addressShipping, parameters);
            settle(3);
            ASSERT_EQ(callbacks.errors.size(), 1u);
            ASSERT_TRUE(callbacks.errors[0]);
            EXPECT_EQ(callbacks.errors[0]->errorCode(), rawValue(ErrorCode::invalidRequest));
            EXPECT_EQ(callbacks.errors[0]->message(), "Invalid Request");
            EXPECT_EQ(callbacks.total(), 1u);
            EXPECT_FALSE(host->presentedViewController());
            EXPECT_TRUE(sim().recordedRequests().empty());
            // The refused launch set nothing up: the earlier run's settings and cart stay.
            EXPECT_EQ(configuration->serverAddress, serverBefore);
            EXPECT_EQ(SDKInitializeModel::shared()->chargeItems, cartBefore);
        }
    }
}

// Launches whose requests never carry the host's cart open with a line that is not there: the
// mode launcher's saved cards, points and address form, and the AVL checkout, whose transfer is
// its own one line.
TEST_F(CheckoutUnchargeableAmountFlowTest, LaunchesThatNeverSendTheCartOpenWithALineThatIsNotThere) {
    auto withAbsentAddOn = std::make_shared<ChargeItemsParamsModel>("with-add-on", "Line", 35.0, 1);
    withAbsentAddOn->addons = ChargeItems{nullptr};
    const ChargeItems cart{std::make_shared<ChargeItemsParamsModel>("first", "Line", 35.0, 1), nullptr, withAbsentAddOn};
    struct Case {
        const char* name;
        std::optional<SDKMode> mode;  // none: the AVL launch
        const char* shows;
        const char* serviceType = nullptr;
    };
    const Case cases[] = {{"saved cards", SDKMode::savedCards, nullptr},
                          {"my points", SDKMode::myPoints, nullptr},
                          {"add address", SDKMode::addAddress, nullptr},
                          {"AVL", std::nullopt, "Credit / Debit Card"},
                          // A pick-up order's checkout looks its courier up with the cart's lines.
                          {"AVL, pick-up", std::nullopt, "Credit / Debit Card", "PICKUP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        auto model = launchModel(true);
        model->setChargeItems(cart);
        if (c.serviceType) model->merchant()->setServiceType(std::string(c.serviceType));
        if (!c.mode) {
            model->setBeneficiaryName(std::string("Omar Adel"));
            model->setBeneficiaryWalletNumber(std::string("01098765432"));
            FrameworkHelper::shared()->launchAVL(launchParameters(model));
        } else {
            FrameworkHelper::shared()->showController(*c.mode, launchParameters(model));
        }
        settle();
        ASSERT_EQ(callbacks.completions.size(), 1u) << rendering();
        EXPECT_EQ(callbacks.completions[0], VorekSDKStatusCode::success);
        EXPECT_TRUE(host->presentedViewController());
        if (c.shows) {
            EXPECT_TRUE(waitForText(c.shows)) << rendering();
        }
        if (c.serviceType) {
            EXPECT_TRUE(driver.waitUntil([&] {
                for (const auto& request : sim().recordedRequests())
                    if (request.path.find("couriers") != std::string::npos) return true;
                return false;
            }));
        }
        settleWithReplies(3);
        EXPECT_TRUE(callbacks.errors.empty()) << (callbacks.errors.empty() || !callbacks.errors[0] ? "" : callbacks.errors[0]->message().value_or(""));
        EXPECT_TRUE(callbacks.preCompletions.empty());
        // Nothing that went out carries a line that is not there.
        std::size_t courierLookUps = 0;
        for (const auto& request : sim().recordedRequests()) {
            EXPECT_EQ(request.body.find("null"), std::string::npos) << request.path << " " << request.body;
            if (request.path.find("couriers") == std::string::npos) continue;
            ++courierLookUps;
            auto items = nlohmann::json::parse(request.body, nullptr, false)["billItems"];
            ASSERT_TRUE(items.is_array()) << request.body;
            ASSERT_EQ(items.size(), 2u) << request.body;
            EXPECT_EQ(items[0]["itemId"], "first");
            EXPECT_EQ(items[1]["itemId"], "with-add-on");
            EXPECT_EQ(items[1]["addons"], nlohmann::json::array());
        }
        EXPECT_EQ(courierLookUps, c.serviceType ? 1u : 0u);
        host->dismiss(false);
        settle();
    }
}

// The merchant's own fee for the method (a negative fixed fee for cash on delivery) takes Mona's
// 230.00 below 0: refused like a sub-total below 0. A fee that leaves the total at 0 is charged.
TEST_F(CheckoutUnchargeableAmountFlowTest, AFeeThatTakesTheTotalBelowZeroSendsNothing) {
    struct Case {
        const char* name;
        double fixedFee;
        const char* total;  // as the break-up shows it
        bool sent;
    };
    const Case cases[] = {{"below 0", -500, "-270.00 EGP", false}, {"at 0", -230, "0.00 EGP", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        const nlohmann::json merchant = {
            {"statusCode", 200},
            {"paymentMethods",
             {{{"code", "CashOnDelivery"}, {"enable", true}, {"id", 6}, {"name", "Cash on delivery"}, {"fixedFees", c.fixedFee}},
              {{"code", "PayAtVorek"}, {"enable", true}, {"id", 3}, {"name", "Pay at outlet"}, {"fixedFees", 3.0}}}}};
        sim().script("dodeduvo-api/api/merchant/info", gatewaysim::Reply{200, "application/json", merchant.dump()});
        auto model = launchModel(false);
        model->merchant()->setServiceType(std::string("DELIVERY"));
        FrameworkHelper::shared()->launchAnonymousSDK(launchParameters(model));
        settle();
        ASSERT_TRUE(waitForText("Pay upon delivery")) << rendering();
        act({"tap payment-method-CashOnDelivery"});
        settle();
        ASSERT_TRUE(waitForText(c.total)) << rendering();
        act({"tap checkout-confirm"});
        if (!c.sent) {
            expectRefused();
            // Another method, whose total is above 0, still pays.
            act({"tap payment-method-PayAtVorek", "tap checkout-confirm"});
        }
        ASSERT_TRUE(driver.waitUntil([&] { return charges() == 1; })) << rendering();
        EXPECT_EQ(chargeBodies()[0]["paymentMethod"], c.sent ? "CashOnDelivery" : "PayAtVorek");
        EXPECT_EQ(chargeBodies()[0]["amount"], 230.0);
        settleWithReplies();
        host->dismiss(false);
        settle();
        sim().clearScripts();
    }
}

// A fee that is no finite number cannot be read at all: the merchant's answer is refused as it
// arrives (102), and the checkout offers nothing to confirm.
TEST_F(CheckoutUnchargeableAmountFlowTest, AFeeThatIsNoFiniteNumberRefusesTheMerchantsAnswer) {
    sim().script("dodeduvo-api/api/merchant/info",
                 gatewaysim::Reply{200, "application/json",
                                   R"({"statusCode":200,"paymentMethods":[{"code":"CashOnDelivery","enable":true,"id":6,)"
                                   R"("name":"Cash on delivery","fixedFees":1e999}]})"});
    auto model = launchModel(false);
    model->merchant()->setServiceType(std::string("DELIVERY"));
    FrameworkHelper::shared()->launchAnonymousSDK(launchParameters(model));
    ASSERT_TRUE(waitForHostErrors(1)) << rendering();
    ASSERT_TRUE(callbacks.errors[0]);
    EXPECT_EQ(callbacks.errors[0]->errorCode(), rawValue(ErrorCode::responseCouldNotBeParsed));
    EXPECT_FALSE(platform::inspect::find("Pay upon delivery")) << rendering();
    EXPECT_EQ(charges(), 0u);
    sim().clearScripts();
}

// The customer's name, e-mail and mobile and the merchant's order reference, when one is not UTF-8,
// refuse each launch whose requests carry it (one "Invalid Request", nothing shown or sent), and
// no other: the contact screen replaces the e-mail and mobile, the AVL transfer sends no name, a
// card's tokenisation sends the e-mail and mobile, a voucher purchase the mobile, and the address
// form none of them.
TEST_F(CheckoutUnchargeableAmountFlowTest, ACustomerOrMerchantTextThatIsNotUTF8RefusesTheLaunchesThatSendIt) {
    using Set = std::function<void(VorekLaunchModel&)>;
    const std::string broken = "\xf0\x9f\x98";  // a character cut short
    const std::pair<const char*, Set> texts[] = {
        {"name", [&](VorekLaunchModel& m) { m.customer()->setCustomerName(broken); }},
        {"e-mail", [&](VorekLaunchModel& m) { m.customer()->setCustomerEmail(broken); }},
        {"mobile", [&](VorekLaunchModel& m) { m.customer()->setCustomerMobile(broken); }},
        {"order reference", [&](VorekLaunchModel& m) { m.merchant()->setMerchantRefNum(broken); }},
    };
    struct Entry {
        const char* name;
        std::function<void(const LaunchParameters&)> launch;
        bool contactFirst;
        const char* refused;  // the texts that refuse it, by their first letters
    };
    auto mode = [](SDKMode m) { return [m](const LaunchParameters& p) { FrameworkHelper::shared()->showController(m, p); }; };
    const Entry entries[] = {
        {"checkout", [](const LaunchParameters& p) { FrameworkHelper::shared()->launchAnonymousSDK(p); }, false, "nemo"},
        {"checkout after the contact screen", [](const LaunchParameters& p) { FrameworkHelper::shared()->launchAnonymousSDK(p); },
         true, "no"},
        {"AVL", [](const LaunchParameters& p) { FrameworkHelper::shared()->launchAVL(p); }, false, "emo"},
        {"add card", mode(SDKMode::addCard), false, "em"},
        {"my points", mode(SDKMode::myPoints), false, "m"},
        {"add address", mode(SDKMode::addAddress), false, ""},
    };
    for (const auto& entry : entries) {
        for (const auto& [text, set] : texts) {
            const bool refused = std::string(entry.refused).find(text[0]) != std::string::npos;
            SCOPED_TRACE(std::string(entry.name) + ", " + text + (refused ? ": refused" : ": opens"));
            callbacks = {};
            sim().clearRecordedRequests();
            auto model = launchModel(true, !entry.contactFirst);
            model->setBeneficiaryName(std::string("Omar Adel"));
            model->setBeneficiaryWalletNumber(std::string("01098765432"));
            set(*model);
            entry.launch(launchParameters(model));
            settle();
            if (refused) {
                ASSERT_EQ(callbacks.errors.size(), 1u);
                ASSERT_TRUE(callbacks.errors[0]);
                EXPECT_EQ(callbacks.errors[0]->errorCode(), rawValue(ErrorCode::invalidRequest));
                EXPECT_EQ(callbacks.total(), 1u);
                EXPECT_FALSE(host->presentedViewController());
                EXPECT_TRUE(sim().recordedRequests().empty());
                continue;
            }
            EXPECT_TRUE(callbacks.errors.empty());
            EXPECT_TRUE(callbacks.preCompletions.empty());
            EXPECT_TRUE(host->presentedViewController());
            settleWithReplies();
            host->dismiss(false);
            settle();
        }
    }
}
