// What the break-up shows is what the charge carries, whatever the customer did before paying:
// vouchers applied and taken off, points redeemed, changed and cleared, other methods and other
// couriers chosen. The checkout of the delivery road (address, courier, then payment) against the
// simulator, read from its rendering and from the charge body the simulator recorded.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/PickerView.hpp"
#include "platform/uikit/Utf16.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/Localized.hpp"

#include <cmath>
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

} // namespace

class CheckoutDiscountAgreementFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    /// The checkout, shown over the address chooser.
    std::shared_ptr<PaymentDetailsViewController> checkout() const {
        return std::dynamic_pointer_cast<PaymentDetailsViewController>(topController());
    }
    /// The delivery road up to the checkout, with the address's courier `courier` and its option `option`.
    void openThroughCourier(const std::string& courier, const std::string& option) {
        auto model = launchModel();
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
    /// Types an amount into the points field and leaves it, as a customer moving on does.
    void redeem(const std::string& amount) {
        auto field = platform::inspect::field("redeem-points-amount");
        ASSERT_TRUE(field) << rendering();
        platform::inspect::replaceText("redeem-points-amount", {0, platform::utf16Length(field->text())}, amount);
        checkout()->view()->endEditing(true);
        settle();
    }

    /// One action of a sequence: "card", "cash account", "voucher", "remove voucher",
    /// "points <amount>", "courier <name>|<option>".
    void perform(const std::string& step) {
        if (step == "card") {
            chooseSavedCard("1111");
            ASSERT_TRUE(waitForText("Redeem Points"));
        } else if (step == "cash account") {
            act({"tap payment-method-CashAccount", "wait Redeem Points"});
        } else if (step == "voucher") {
            act({"type voucher-code = SAVE10", "tap validate-voucher", "wait Voucher applied with"});
        } else if (step == "remove voucher") {
            act({"tap remove-voucher"});
        } else if (step.rfind("points ", 0) == 0) {
            redeem(step.substr(7));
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
};

TEST_F(CheckoutDiscountAgreementFlowTest, TheChargeCarriesWhatTheBreakUpShows) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        double redeemed;  // what the break-up must end showing
        bool coupon;
    };
    const std::string swift = "courier Swift Express|Next day - 25.0 EGP";
    const std::string nile = "courier Nile Post|Standard - 30.0 EGP";
    const std::vector<Case> cases = {
        {"voucher, then points", {"card", "voucher", "points 50"}, 50, false},
        {"voucher taken off", {"card", "voucher", "remove voucher"}, 0, false},
        {"points, then another method", {"card", "points 50", "cash account"}, 0, false},
        {"points, then another method and back", {"card", "points 50", "cash account", "card"}, 0, false},
        {"voucher, then another method", {"card", "voucher", "cash account"}, 0, false},
        {"points changed", {"card", "points 50", "points 20"}, 20, false},
        {"points cleared", {"card", "points 50", "points 0"}, 0, false},
        {"points, then voucher", {"card", "points 50", "voucher"}, 23, true},
        {"voucher, off, points", {"card", "voucher", "remove voucher", "points 40"}, 40, false},
        {"voucher, then another courier", {"card", "voucher", nile, "card"}, 0, false},
        {"points, then another courier", {"card", "points 50", nile, "card"}, 0, false},
        {"another courier, then voucher", {nile, "card", "voucher"}, 23, true},
        {"another courier, then points", {nile, "cash account", "points 30"}, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = {};
        openThroughCourier("Swift Express", "Next day - 25.0 EGP");
        ASSERT_TRUE(checkout());
        for (const auto& step : c.steps) {
            SCOPED_TRACE(step);
            perform(step);
            ASSERT_TRUE(checkout());
        }
        const std::string shownText = rendering();
        const BreakUp shown = readBreakUp(shownText);
        EXPECT_EQ(shown.amount("redeemed"), c.redeemed) << shownText;
        EXPECT_EQ(shown.voucherShown, c.coupon) << shownText;

        // The charge is answered as the gateway answers, without spending the customer's balances.
        sim().clearRecordedRequests();
        sim().script(chargePath, {.body = R"({"type":"ChargeResponse","statusCode":200,"referenceNumber":"7200001",)"
                                          R"("merchantRefNumber":"ORDER-1001"})"});
        act({"tap checkout-confirm"});
        if (platform::inspect::field("Enter")) act({"type Enter = 123", "tap OK"});
        ASSERT_TRUE(waitForHostCharges(1));
        sim().clearScripts();
        auto bodies = chargeBodies();
        ASSERT_EQ(bodies.size(), 1u);
        const auto& body = bodies[0];

        EXPECT_EQ(body.contains("couponValidationRequest"), shown.voucherShown) << body.dump();
        const double redeemed = shown.amount("redeemed");
        if (shown.voucherShown || redeemed == 0) {
            EXPECT_FALSE(body.contains("loyaltyPoints")) << body.dump();
            EXPECT_FALSE(body.contains("loyaltyPointsMonetary")) << body.dump();
        } else {
            EXPECT_EQ(body.value("loyaltyPointsMonetary", -1.0), redeemed) << body.dump();
            EXPECT_EQ(body.value("loyaltyPoints", -1.0), std::ceil(redeemed / 0.05)) << body.dump();
        }
        // The amount is the sub-total; the shown total is it with fees, delivery and tax, less the discount.
        const double subtotal = shown.amount("subtotal");
        EXPECT_EQ(body.value("amount", -1.0), subtotal) << body.dump();
        EXPECT_EQ(shown.amount("total"), cents(subtotal + shown.amount("Vorek Fees") + shown.amount("deliveryFees") +
                                               shown.amount("tax") - redeemed))
            << shownText;
        EXPECT_FALSE(host->presentedViewController());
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

    // A card payment that redeems points: the points shown for them are taken, the card pays the rest.
    callbacks = {};
    openThroughCourier("Swift Express", "Next day - 25.0 EGP");
    EXPECT_DOUBLE_EQ(shownNumber(rendering(), cashRow), cents(cashBefore - cashTotal)) << rendering();
    perform("card");
    const double pointsBefore = shownNumber(rendering(), pointsHeader);
    ASSERT_GT(pointsBefore, 0) << rendering();
    perform("points 50");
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
