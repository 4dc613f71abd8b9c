// What the break-up shows when the customer taps Confirm is what the charge carries, whatever the
// customer did before paying: vouchers applied and taken off, points redeemed, changed, refused,
// cleared and still being typed, other methods and other couriers chosen, with every family of
// method. The checkout of the delivery road (address, courier, then payment) and the ones the entry
// operations open, against the simulator, read from its rendering at each Confirm and from the
// charge body the simulator recorded.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/Utf16.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/Localized.hpp"
#include "tools/gateway-sim/src/SimDigest.hpp"

#include <cmath>
#include <cstdio>
#include <map>
#include <regex>

using namespace vorek;

namespace {

/// The break-up as the screen shows it.
struct BreakUp {
    /// Each amount row's value, by its title.
    std::map<std::string, double> amounts;
    /// Whether the applied-voucher row shows.
    bool voucherShown = false;

    double amount(const std::string& key) const {
        auto found = amounts.find(Localized::getString(key));
        return found == amounts.end() ? 0 : found->second;
    }
};

BreakUp readBreakUp(const std::string& rendering) {
    BreakUp shown;
    static const std::regex row(R"re("([^"]+)" \| "(-?[0-9]+\.[0-9]{2}) EGP")re");
    for (std::sregex_iterator it(rendering.begin(), rendering.end(), row), end; it != end; ++it)
        shown.amounts[(*it)[1]] = std::stod((*it)[2]);
    shown.voucherShown = rendering.find("Voucher applied with") != std::string::npos;
    return shown;
}

double cents(double value) { return std::round(value * 100) / 100; }

bool operator==(const BreakUp& a, const BreakUp& b) { return a.amounts == b.amounts && a.voucherShown == b.voucherShown; }

/// The checkouts the table opens: the delivery road of the mode launcher (voucher offered), and the
/// entry operation's for a registered customer and for a guest (who types a card).
enum class Road { delivery, entry, guest };

/// What a final Confirm's break-up shows as redeemed when the points pay the whole order.
constexpr double wholeOrder = -1;

} // namespace

class CheckoutDiscountAgreementFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    /// The checkout on top (over the address chooser on the delivery road).
    std::shared_ptr<PaymentDetailsViewController> checkout() const {
        return std::dynamic_pointer_cast<PaymentDetailsViewController>(topController());
    }
    void open(Road road) {
        if (road == Road::delivery) {
            openThroughCourier("Swift Express", "Next day - 25.0 EGP");
            return;
        }
        openCheckout(road == Road::entry);
        settleWithReplies();
    }
    /// The delivery road up to the checkout, with the address's courier `courier` and its option `option`.
    void openThroughCourier(const std::string& courier, const std::string& option,
                            std::optional<ChargeItems> cart = std::nullopt) {
        auto model = launchModel();
        if (cart) model->setChargeItems(cart);
        model->merchant()->setServiceType(std::string("DELIVERY"));
        FrameworkHelper::shared()->showController(SDKMode::addressShipping, launchParameters(model));
        settleWithReplies();
        chooseCourier(courier, option);
    }
    /// On the address chooser: the address, then the courier and its option in the two pickers, then Done.
    void chooseCourier(const std::string& courier, const std::string& option) {
        ASSERT_TRUE(waitForText("Makram Ebeid"));
        act({"tap select-address"});
        settleWithReplies();
        spin(courier);
        spin(option);
        act({"tap address-chooser-done", "wait Credit / Debit Card"});
        settleWithReplies();
    }
    /// Types an amount into the points field in place of what it shows; `leave` ends the edit, as
    /// a customer moving on does.
    void redeem(const std::string& amount, bool leave) {
        auto field = platform::inspect::field("redeem-points-amount");
        ASSERT_TRUE(field) << rendering();
        platform::inspect::replaceText("redeem-points-amount", {0, platform::utf16Length(field->text())}, amount);
        if (leave) checkout()->view()->endEditing(true);
        settle();
    }

    /// One action of a sequence: "card" (the saved card), "new card" (typed by a guest), "cash
    /// account", "loyalty", "wallet" (a notification to a number), "valu" (verified, a plan chosen),
    /// "cash on delivery", "voucher [CODE]", "try voucher" (where none may apply), "remove voucher",
    /// "points <amount>" (typed and left), "typing points <amount>" (the edit still open),
    /// "touch points" (the field touched and left, nothing typed), "touching points" (the same, the
    /// edit still open), "courier <name>|<option>".
    void perform(const std::string& step) {
        if (step == "card") {
            chooseSavedCard("1111");
        } else if (step == "new card") {
            act({"type card-number = 4111 1111 1111 1111", "type card-expiry = 12/29", "type card-cvv = 123"});
        } else if (step == "cash account") {
            act({"tap payment-method-CashAccount", "wait Redeem Points"});
        } else if (step == "loyalty") {
            act({"tap payment-method-Loyalty", "wait Redeem Points"});
        } else if (step == "wallet") {
            act({"tap payment-method-MWALLET", "tap wallet-option-notification", "type text-input = 01012345678"});
        } else if (step == "valu") {
            act({"tap payment-method-VALU", "type text-input = VALU-5508", "tap text-input-right-button",
                 "wait 12 Months"});
            ASSERT_TRUE(tapPlanTile("12 Months"));
        } else if (step == "cash on delivery") {
            act({"tap payment-method-CashOnDelivery"});
        } else if (step.rfind("voucher", 0) == 0) {
            const std::string code = step.size() > 8 ? step.substr(8) : "SAVE10";
            act({"type voucher-code = " + code, "tap validate-voucher", "wait Voucher applied with"});
        } else if (step == "try voucher") {
            // The voucher section is dimmed: whatever reaches it applies nothing.
            driver.perform("type voucher-code = SAVE10");
            driver.perform("tap validate-voucher");
            settleWithReplies();
        } else if (step == "remove voucher") {
            act({"tap remove-voucher"});
        } else if (step.rfind("points ", 0) == 0) {
            redeem(step.substr(7), true);
        } else if (step.rfind("typing points ", 0) == 0) {
            redeem(step.substr(14), false);
        } else if (step == "touch points" || step == "touching points") {
            auto field = platform::inspect::field("redeem-points-amount");
            ASSERT_TRUE(field && field->becomeFirstResponder()) << rendering();
            if (step == "touch points") checkout()->view()->endEditing(true);
        } else if (step.rfind("courier ", 0) == 0) {
            const auto bar = step.find('|');
            act({"tap checkout-back"});
            settle();
            chooseCourier(step.substr(8, bar - 8), step.substr(bar + 1));
        } else {
            FAIL() << "unknown step " << step;
        }
        settle();
    }

    /// Taps Confirm and answers the prompt it opens (the saved card's CVV, ValU's one-time code).
    void confirm() {
        act({"tap checkout-confirm"});
        if (!platform::inspect::field("Enter")) return;
        const bool valu = rendering().find(Localized::getString("enter_valu_otp")) != std::string::npos;
        act({std::string("type Enter = ") + (valu ? "482913" : "123"), "tap OK"});
    }

    /// The points row agrees with the break-up: it shows the amount redeemed, or nothing redeemed.
    void expectPointsRowShows(const BreakUp& shown, const std::string& shownText) {
        auto field = platform::inspect::field("redeem-points-amount");
        if (!field) return;
        const double redeemed = shown.voucherShown ? 0 : shown.amount("redeemed");
        EXPECT_EQ(cents(field->text().empty() ? 0 : std::stod(field->text())), cents(redeemed)) << shownText;
        auto remaining = platform::inspect::findOf<platform::Label>("redeem-points-remaining");
        const bool remainingShown =
            remaining && remaining->text().value_or("").find(Localized::getString("remaining")) != std::string::npos;
        EXPECT_EQ(remainingShown, redeemed > 0) << shownText;
    }
};

TEST_F(CheckoutDiscountAgreementFlowTest, TheChargeCarriesWhatTheBreakUpShowedAtConfirm) {
    struct Case {
        const char* name;
        Road road;
        /// "confirm" among them: a Confirm whose ending of an edit changes the break-up, which sends
        /// nothing; "refused confirm": one whose ending of an edit refuses the entry and leaves the
        /// break-up as it was, which sends nothing either.
        std::vector<std::string> steps;
        const char* method;  // the charge's method
        double redeemed;     // what the break-up shows at the last Confirm (wholeOrder: all of it)
        bool coupon;
    };
    const std::string nile = "courier Nile Post|Standard - 30.0 EGP";
    const Road delivery = Road::delivery;
    const std::vector<Case> cases = {
        // Vouchers, points and couriers in turn.
        {"voucher, then points", delivery, {"card", "voucher", "points 50"}, "CARD", 50, false},
        {"voucher taken off", delivery, {"card", "voucher", "remove voucher"}, "CARD", 0, false},
        {"points, then another method", delivery, {"card", "points 50", "cash account"}, "CashAccount", 0, false},
        {"points, then another method and back", delivery, {"card", "points 50", "cash account", "card"}, "CARD", 0, false},
        {"voucher, then another method", delivery, {"card", "voucher", "cash account"}, "CashAccount", 0, false},
        {"points changed", delivery, {"card", "points 50", "points 20"}, "CARD", 20, false},
        {"points cleared", delivery, {"card", "points 50", "points 0"}, "CARD", 0, false},
        {"points, then voucher", delivery, {"card", "points 50", "voucher"}, "CARD", 23, true},
        {"voucher, off, points", delivery, {"card", "voucher", "remove voucher", "points 40"}, "CARD", 40, false},
        {"voucher, then another courier", delivery, {"card", "voucher", nile, "card"}, "CARD", 0, false},
        {"points, then another courier", delivery, {"card", "points 50", nile, "card"}, "CARD", 0, false},
        {"another courier, then voucher", delivery, {nile, "card", "voucher"}, "CARD", 23, true},
        {"another courier, then points", delivery, {nile, "cash account", "points 30"}, "CashAccount", 30, false},
        // A refused or empty points entry takes off only what points added.
        {"voucher, then the points field touched and left", delivery, {"card", "voucher", "touch points"}, "CARD", 23, true},
        {"voucher, then the points field touched at Confirm", delivery, {"card", "voucher", "touching points"}, "CARD", 23, true},
        {"voucher, then points below the minimum", delivery, {"card", "voucher", "points 2"}, "CARD", 23, true},
        {"voucher, then the points field emptied", delivery, {"cash account", "voucher", "points "}, "CashAccount", 23, true},
        {"points, then points below the minimum", delivery, {"card", "points 50", "points 2"}, "CARD", 0, false},
        // Points still being typed when Confirm is tapped: that Confirm shows the new break-up.
        {"points typed over a voucher while confirming", delivery,
         {"card", "voucher FLAT25", "typing points 10", "confirm"}, "CARD", 10, false},
        {"points changed while confirming", delivery, {"cash account", "points 50", "typing points 20", "confirm"},
         "CashAccount", 20, false},
        {"points retyped unchanged while confirming", delivery, {"card", "points 50", "typing points 50"}, "CARD", 50, false},
        {"points below the minimum while confirming", delivery, {"card", "points 50", "typing points 2", "confirm"},
         "CARD", 0, false},
        // A points entry refused at Confirm (over the total, under the minimum) on every method that
        // takes points: that Confirm sends nothing, the next pays what then shows.
        {"card: points over the total at Confirm", delivery, {"card", "typing points 300", "refused confirm"},
         "CARD", 0, false},
        {"card: points below the minimum at Confirm", delivery, {"card", "typing points 2", "refused confirm"},
         "CARD", 0, false},
        // A change past what the balance is worth is not taken as it is typed: the field goes on
        // showing what will be redeemed, and Confirm pays that.
        {"card: points over the balance at Confirm", delivery, {"card", "typing points 700"}, "CARD", 0, false},
        {"card: points over the balance at Confirm, over earlier points", delivery,
         {"card", "points 50", "typing points 700"}, "CARD", 50, false},
        {"card: points over the total at Confirm, over a voucher", delivery,
         {"card", "voucher", "typing points 300", "refused confirm"}, "CARD", 23, true},
        {"cash account: points over the total at Confirm", delivery,
         {"cash account", "typing points 300", "refused confirm"}, "CashAccount", 0, false},
        {"cash account: points below the minimum at Confirm", delivery,
         {"cash account", "typing points 2", "refused confirm"}, "CashAccount", 0, false},
        {"cash account: points over the balance at Confirm", delivery, {"cash account", "typing points 700"},
         "CashAccount", 0, false},
        {"entry: points over the total at Confirm", Road::entry, {"card", "typing points 300", "refused confirm"},
         "CARD", 0, false},
        {"entry: cash account, points below the minimum at Confirm", Road::entry,
         {"cash account", "typing points 2", "refused confirm"}, "CashAccount", 0, false},
        // Loyalty pays the whole order, however often it is chosen.
        {"loyalty", delivery, {"loyalty"}, "Loyalty", wholeOrder, false},
        {"loyalty, card, loyalty", delivery, {"loyalty", "card", "loyalty"}, "Loyalty", wholeOrder, false},
        {"loyalty, then card", delivery, {"loyalty", "card"}, "CARD", 0, false},
        {"points, then loyalty", delivery, {"card", "points 50", "loyalty"}, "Loyalty", wholeOrder, false},
        // Wallet, ValU and cash on delivery take neither a voucher nor points.
        {"wallet", delivery, {"wallet"}, "MWALLET", 0, false},
        {"wallet, then a voucher", delivery, {"wallet", "try voucher"}, "MWALLET", 0, false},
        {"voucher, then wallet", delivery, {"card", "voucher", "wallet"}, "MWALLET", 0, false},
        {"points being typed, then wallet", delivery, {"card", "typing points 50", "wallet"}, "MWALLET", 0, false},
        {"valu", delivery, {"valu"}, "VALU", 0, false},
        {"valu, then a voucher", delivery, {"valu", "try voucher"}, "VALU", 0, false},
        {"points, then valu", delivery, {"card", "points 50", "valu"}, "VALU", 0, false},
        {"cash on delivery, then a voucher", delivery, {"cash on delivery", "try voucher"}, "CashOnDelivery", 0, false},
        {"voucher, then cash on delivery", delivery, {"cash account", "voucher", "cash on delivery"}, "CashOnDelivery", 0, false},
        // The checkouts of the entry operations.
        {"entry: points", Road::entry, {"card", "points 50"}, "CARD", 50, false},
        {"entry: cash account with points", Road::entry, {"cash account", "points 30"}, "CashAccount", 30, false},
        {"entry: loyalty", Road::entry, {"loyalty"}, "Loyalty", wholeOrder, false},
        {"entry: points, then wallet", Road::entry, {"card", "points 50", "wallet"}, "MWALLET", 0, false},
        {"entry: a guest's typed card", Road::guest, {"new card"}, "CARD", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        open(c.road);
        ASSERT_TRUE(checkout());
        for (const auto& step : c.steps) {
            SCOPED_TRACE(step);
            if (step == "confirm" || step == "refused confirm") {
                const BreakUp before = readBreakUp(rendering());
                const std::size_t sent = charges();
                confirm();
                settleWithReplies();  // a charge it sent would be answered by now
                EXPECT_EQ(charges(), sent) << "a Confirm that ended an edit sent a charge";
                EXPECT_TRUE(hostCharges().empty());
                EXPECT_EQ(readBreakUp(rendering()) == before, step == "refused confirm") << rendering();
            } else {
                perform(step);
            }
            ASSERT_TRUE(checkout());
        }

        // The last Confirm: the break-up as the customer sees it when tapping.
        const std::string shownText = rendering();
        const BreakUp shown = readBreakUp(shownText);
        const double fullTotal = shown.amount("subtotal") + shown.amount("Vorek Fees") + shown.amount("deliveryFees") +
                                 shown.amount("tax");
        EXPECT_EQ(shown.amount("redeemed"), c.redeemed == wholeOrder ? cents(fullTotal) : c.redeemed) << shownText;
        EXPECT_EQ(shown.voucherShown, c.coupon) << shownText;
        EXPECT_EQ(shown.amount("total"), cents(fullTotal - shown.amount("redeemed"))) << shownText;
        expectPointsRowShows(shown, shownText);

        // The charge is answered as the gateway answers, without spending the customer's balances.
        const std::size_t sent = charges();
        sim().script(chargePath, {.body = R"({"type":"ChargeResponse","statusCode":200,"referenceNumber":"7200001",)"
                                          R"("merchantRefNumber":"ORDER-1001"})"});
        confirm();
        platform::MainQueue::shared().runUntil([&] { return !hostCharges().empty(); });
        settle();
        sim().clearScripts();
        ASSERT_FALSE(hostCharges().empty()) << rendering();
        auto bodies = chargeBodies();
        ASSERT_EQ(bodies.size(), sent + 1);
        const auto& body = bodies.back();

        EXPECT_EQ(body.value("paymentMethod", ""), c.method) << body.dump();
        EXPECT_EQ(body.contains("couponValidationRequest"), shown.voucherShown) << body.dump();
        const double redeemed = shown.amount("redeemed");
        if (shown.voucherShown || redeemed == 0) {
            EXPECT_FALSE(body.contains("loyaltyPoints")) << body.dump();
            EXPECT_FALSE(body.contains("loyaltyPointsMonetary")) << body.dump();
        } else {
            EXPECT_EQ(cents(body.value("loyaltyPointsMonetary", -1.0)), redeemed) << body.dump();
            EXPECT_NEAR(body.value("loyaltyPoints", -1.0), redeemed / 0.05, 1) << body.dump();
        }
        // The amount is the sub-total; the gateway adds the fees, delivery and tax and takes the discount off.
        EXPECT_EQ(body.value("amount", -1.0), shown.amount("subtotal")) << body.dump();
        // The wallet's answer leaves the checkout open for the wallet app; every other one closes it.
        EXPECT_EQ(host->presentedViewController() != nullptr, std::string(c.method) == "MWALLET") << rendering();
        if (host->presentedViewController()) host->dismiss(false);
        settle();
    }
}

namespace {
// The first number a rendering shows in `pattern`'s group, or -1.
double shownNumber(const std::string& rendering, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(rendering, match, std::regex(pattern))) return -1;
    return std::stod(match[1]);
}
} // namespace

// Paid against the simulator's own answer: the gateway charges what the break-up showed, and the
// balances the next checkout shows moved by exactly that.
TEST_F(CheckoutDiscountAgreementFlowTest, BalancesMoveByWhatTheCheckoutShowed) {
    const std::string cashRow = R"re("Mirtal cash" \| "([0-9.]+) EGP")re";
    const std::string pointsHeader = R"re(You have, ([0-9.]+) points)re";

    // A cash-account payment with a courier and a voucher: debited by the total shown.
    openThroughCourier("Swift Express", "Next day - 25.0 EGP");
    const double cashBefore = shownNumber(rendering(), cashRow);
    ASSERT_GT(cashBefore, 0) << rendering();
    perform("cash account");
    perform("voucher");
    const BreakUp cashBreakUp = readBreakUp(rendering());
    const double cashTotal = cashBreakUp.amount("total");
    ASSERT_GT(cashBreakUp.amount("deliveryFees"), 0) << rendering();
    act({"tap checkout-confirm"});
    ASSERT_TRUE(waitForHostCharges(1));
    EXPECT_DOUBLE_EQ(hostCharges()[0]->paymentAmount.value_or(-1), cashTotal);

    // A card payment that redeems points: the points shown for them are taken, the card pays the
    // rest. 50.01 EGP is worth 1000.2 points: the charge redeems, and the row shows, 1001.
    callbacks = {};
    openThroughCourier("Swift Express", "Next day - 25.0 EGP");
    EXPECT_DOUBLE_EQ(shownNumber(rendering(), cashRow), cents(cashBefore - cashTotal)) << rendering();
    perform("card");
    const double pointsBefore = shownNumber(rendering(), pointsHeader);
    ASSERT_GT(pointsBefore, 0) << rendering();
    perform("points 50.01");
    const double pointsShown = shownNumber(rendering(), R"re("([0-9.]+) pts")re");
    ASSERT_GT(pointsShown, 0) << rendering();
    const double cardTotal = readBreakUp(rendering()).amount("total");
    act({"tap checkout-confirm", "type Enter = 123", "tap OK"});
    ASSERT_TRUE(waitForHostCharges(1));
    EXPECT_DOUBLE_EQ(hostCharges()[0]->paymentAmount.value_or(-1), cardTotal);

    callbacks = {};
    openThroughCourier("Swift Express", "Next day - 25.0 EGP");
    perform("card");
    EXPECT_DOUBLE_EQ(shownNumber(rendering(), pointsHeader), pointsBefore - pointsShown) << rendering();
}

namespace {
std::string twoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

/// What a charge body signs after its amount, by kind of charge (before the merchant's secure key).
std::string signedAfterAmount(const nlohmann::json& body) {
    auto field = [&](const char* key) { return body.value(key, std::string()); };
    if (body.contains("cardToken")) return field("cardToken") + field("cvv");
    if (body.contains("cardNumber"))
        return field("cardNumber") + field("cardExpiryYear") + field("cardExpiryMonth") + field("cvv");
    if (body.contains("debitMobileWalletNo")) return field("debitMobileWalletNo");
    if (body.contains("valuCustomerCode")) return field("valuCustomerCode");
    return "";
}
} // namespace

// A cart whose amount has a third decimal (a price after a percentage off, or lines that add up
// to one): the checkout rounds it once to the piastre, on its decimal value, and the break-up at
// Confirm, the body's amount, its signature and the gateway's answer are that one figure, with
// every family of method.
TEST_F(CheckoutDiscountAgreementFlowTest, AThirdDecimalIsOneFigureFromBreakUpToAnswer) {
    auto cartOf = [](std::vector<std::pair<double, long long>> lines) {
        ChargeItems items;
        for (const auto& [price, quantity] : lines)
            items.push_back(std::make_shared<ChargeItemsParamsModel>("item-" + twoDecimals(price), "Item", price, quantity));
        return items;
    };
    // 2.675 and 33.635 lie just below their halves as doubles, 1.005 too; 33.335 just above.
    const ChargeItems at2675 = cartOf({{2.675, 1}}), at1005 = cartOf({{1.005, 1}}), at33335 = cartOf({{33.335, 1}}),
                      adding33635 = cartOf({{0.1, 3}, {33.335, 1}});
    struct Case {
        const char* name;
        ChargeItems cart;
        Road road;
        std::vector<std::string> steps;
        const char* method;
        double subtotal;  // what the break-up shows
    };
    const Road delivery = Road::delivery, entry = Road::entry;
    const std::vector<Case> cases = {
        {"2.675 by saved card", at2675, entry, {"card"}, "CARD", 2.68},
        {"1.005 by a guest's typed card", at1005, Road::guest, {"new card"}, "CARD", 1.01},
        {"33.335 by cash account", at33335, entry, {"cash account"}, "CashAccount", 33.34},
        {"0.1 x 3 + 33.335 by cash account", adding33635, entry, {"cash account"}, "CashAccount", 33.64},
        {"0.1 x 3 + 33.335 by cash account with points", adding33635, entry, {"cash account", "points 5.005"}, "CashAccount",
         33.64},
        {"33.335 by card with a voucher", at33335, delivery, {"card", "voucher"}, "CARD", 33.34},
        {"2.675 by loyalty", at2675, delivery, {"loyalty"}, "Loyalty", 2.68},
        {"0.1 x 3 + 33.335 by wallet", adding33635, entry, {"wallet"}, "MWALLET", 33.64},
        {"1.005 by valu", at1005, delivery, {"valu"}, "VALU", 1.01},
        {"2.675 by cash on delivery", at2675, delivery, {"cash on delivery"}, "CashOnDelivery", 2.68},
        {"33.335 by reference number", at33335, entry, {"tap payment-method-PayAtVorek"}, "PayAtVorek", 33.34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        sim().clearRecordedRequests();
        if (c.road == delivery) {
            openThroughCourier("Swift Express", "Next day - 25.0 EGP", c.cart);
        } else {
            auto model = launchModel(c.road == entry);
            model->setChargeItems(c.cart);
            FrameworkHelper::shared()->launchAnonymousSDK(launchParameters(model));
            settle();
            ASSERT_TRUE(waitForText("Credit / Debit Card"));
            settleWithReplies();
        }
        ASSERT_TRUE(checkout());
        for (const auto& step : c.steps) {
            SCOPED_TRACE(step);
            if (step.rfind("tap ", 0) == 0) act({step});
            else perform(step);
        }

        const std::string shownText = rendering();
        const BreakUp shown = readBreakUp(shownText);
        EXPECT_EQ(shown.amount("subtotal"), c.subtotal) << shownText;
        EXPECT_EQ(shown.amount("total"),
                  cents(shown.amount("subtotal") + shown.amount("Vorek Fees") + shown.amount("deliveryFees") +
                        shown.amount("tax") - shown.amount("redeemed")))
            << shownText;

        // Paid as the simulator's gateway prices it: in piastres, on the decimal value.
        confirm();
        platform::MainQueue::shared().runUntil([&] { return !hostCharges().empty(); });
        settle();
        ASSERT_FALSE(hostCharges().empty()) << rendering();
        auto bodies = chargeBodies();
        ASSERT_FALSE(bodies.empty());
        const auto& body = bodies.back();
        EXPECT_EQ(body.value("paymentMethod", ""), c.method) << body.dump();
        EXPECT_EQ(body.value("amount", -1.0), c.subtotal) << body.dump();
        const std::string signedText = body.value("merchantCode", "") + body.value("merchantRefNum", "") +
                                       body.value("customerProfileId", "") + c.method + twoDecimals(c.subtotal) +
                                       signedAfterAmount(body) + "9f1e2d3c4b5a69788796a5b4c3d2e1f0";
        EXPECT_TRUE(gatewaysim::sameDigest(gatewaysim::sha256Hex(signedText), body.value("signature", "")))
            << body.dump();
        if (body.contains("loyaltyPointsMonetary")) {
            EXPECT_EQ(body.value("loyaltyPointsMonetary", -1.0), shown.amount("redeemed")) << body.dump();
        }

        const auto answer = hostCharges().back();
        EXPECT_EQ(answer->statusCode, 200);
        EXPECT_EQ(answer->orderAmount, c.subtotal);
        EXPECT_EQ(answer->vorekFees.value_or(0), shown.amount("Vorek Fees"));
        EXPECT_EQ(answer->paymentAmount, shown.amount("total")) << shownText;
        if (host->presentedViewController()) host->dismiss(false);
        settle();
    }
}
