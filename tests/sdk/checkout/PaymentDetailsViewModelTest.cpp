// The checkout view model without the network: the order's amounts, and which toast, prompt or
// gateway operation each confirmation ends in.
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/Window.hpp"
#include "platform/widgets/Toast.hpp"
#include "sdk/checkout/PaymentDetailsViewModel.hpp"
#include "sdk/checkout/cells/CreditCardTableCellViewModel.hpp"
#include "sdk/checkout/cells/InstallmentsCollectionCellViewModel.hpp"
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/shipping/FindCourierParams.hpp"

#include <gtest/gtest.h>

using namespace vorek;

namespace {

// Id and name are fixed because the tests only look at amounts. A tax left out stays absent, and
// the sums count it as zero.
std::shared_ptr<ChargeItemsParamsModel> line(double price, long long quantity, std::optional<double> tax = {}) {
    auto item = std::make_shared<ChargeItemsParamsModel>("I", "item", price, quantity);
    item->tax = tax;
    return item;
}

// Only the code is set. The fee tests fill in the fee fields they need on the returned object,
// which the view model shares through the pointer.
std::shared_ptr<PaymentMethods> method(const std::string& code) {
    auto m = std::make_shared<PaymentMethods>();
    m->code = code;
    return m;
}

// Makes one fee tier for an amount range. The percentage share is held between 0 and 1000, wide
// enough that no case here reaches either bound: 1 % of 200 stays 2. Both range ends are optional
// so that a case can leave one out, and the type defaults to the one spelling the view model
// matches.
PaymentMethodExtraFees tier(std::optional<double> min, std::optional<double> max, double pct, double fixed,
                            std::optional<std::string> type = "CAF") {
    PaymentMethodExtraFees t;
    t.minTierAmount = min, t.maxTierAmount = max, t.percentageFees = pct, t.minPercentageFees = 0,
    t.maxPercentageFees = 1000, t.fixedFees = fixed, t.feesTypeLookup = std::move(type);
    return t;
}

// Wraps the two figures in a courier with a single delivery option, which is where the view model
// reads the delivery fee and the delivery tax from. Either may be absent.
std::shared_ptr<Courier> courierWith(std::optional<double> fees, std::optional<double> tax) {
    auto option = std::make_shared<DeliveryDataModel>();
    option->shippingFees = fees, option->tax = tax;
    return std::make_shared<Courier>("C", "Courier", std::vector{option});
}

// Both kinds of user have a customer record, and only the token tells them apart. The customer is
// written to the shared launch model, so this has to come after a reset, which would drop it
// again.
void signIn(bool signedIn) {
    auto customer = std::make_shared<LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
    if (signedIn) customer->setToken("tok-mona");
    SDKInitializeModel::shared()->customer = customer;
}

// Fixture for the figures alone, with no window and no order. Each test puts its own cart on the
// shared launch model.
class CheckoutAmountsTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture, and with it `vm`, before it calls SetUp, so the view model
    // already exists when the run is reset. The tests therefore fetch the shared launch model
    // inside their own bodies, after the reset.
    void SetUp() override { platform::RunReset::resetAll(); }
    void TearDown() override { platform::RunReset::resetAll(); }
    std::shared_ptr<PaymentDetailsViewModel> vm = std::make_shared<PaymentDetailsViewModel>();
};

/// Records which operation a confirmation starts instead of starting it.
class DispatchRecorder : public PaymentDetailsViewModel {
public:
    // One text per started operation, in order, with "-" standing for an absent value so that
    // absent and empty look different.
    std::vector<std::string> calls;
    void payUsingReferenceNumber() override { calls.push_back("reference"); }
    // The secure flag shows up only when true, as a trailing " 3ds", so a case that expects no
    // suffix also checks that the flag was off.
    void payWithSelectedCardToken(const SavedCard& card, const std::string& cvv, std::int64_t plan, bool secure) override {
        calls.push_back("token " + card.token.value_or("-") + " cvv=" + cvv + " plan=" + std::to_string(plan) +
                        (secure ? " 3ds" : ""));
    }
    // Writes out each card field the charge would carry, so the cases can check the number's
    // clean-up and the derived last four digits. The last argument is not recorded, and no case
    // can depend on it.
    void payUsingCardNumber(std::optional<SavedCard> card, std::int64_t plan, std::optional<bool>) override {
        calls.push_back("number " + card->cardNumber.value_or("-") + " " + card->cardExpiryMonth.value_or("-") + "/" +
                        card->cardExpiryYear.value_or("-") + " cvv=" + card->cvv.value_or("-") +
                        " last=" + card->lastFourDigits.value_or("-") + " plan=" + std::to_string(plan));
    }
    void loadAVL(std::optional<SavedCard> card, std::optional<std::string> sender, std::optional<std::string> purpose,
                 std::optional<bool>) override {
        calls.push_back("avl " + card->token.value_or("-") + " " + sender.value_or("-") + " " + purpose.value_or("-"));
    }
    void payUsingLoyalty() override { calls.push_back("loyalty"); }
    void payUsingCashOnDelivery() override { calls.push_back("cod"); }
    void payUsingCashAccount() override { calls.push_back("cash account"); }
    // The code and the one-time code are recorded as they arrive, so any trimming seen in the text
    // was done by the validation before this call.
    void payUsingValUInstallments(const std::string& code, std::optional<std::string> otp) override {
        calls.push_back("valu " + code + " otp=" + otp.value_or("-"));
    }
    void getInstallmentPlans() override { calls.push_back("plans"); }
    // The brackets make leading and trailing blanks visible in the expected text.
    void payUsingR2P(const std::string& number) override { calls.push_back("r2p [" + number + "]"); }
    void payUsingQRCode() override { calls.push_back("qr"); }
};

// Fixture for confirmations. Each runs against a `DispatchRecorder` and is judged by the
// operations started, the toasts in this window and the text handed to the completion.
class CheckoutValidationTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    /// A new run with an order to pay; the reset also forgets the application's windows, so
    /// toasts get a new one.
    void reset() {
        // This has to come first: the order and the window set up below belong to the new run and
        // would be lost if the reset followed them.
        platform::RunReset::resetAll();
        // One line of 100 x 2, so there is an order of 200 to pay.
        SDKInitializeModel::shared()->chargeItems = ChargeItems{line(100, 2)};
        window = std::make_shared<platform::Window>();
        // Toasts are read back from this window in `confirm`, so it must be the key window before
        // anything is validated.
        window->makeKeyAndVisible();
    }
    void TearDown() override { platform::RunReset::resetAll(); }

    struct Outcome {
        std::string calls;      // the operations started, joined by "; "
        std::string toasts;     // the toasts shown, joined by "; "
        std::string completion; // what the screen was asked for
    };
    // Runs one confirmation and gathers its three kinds of result. The results are read as soon as
    // the validation returns, so they cover what happens synchronously, which is enough because
    // the recorder starts nothing that finishes later.
    Outcome confirm(DispatchRecorder& vm, const PaymentDetailsViewModel::ValidationInput& input) {
        // Toasts from an earlier confirmation may still be up in the same window. Hiding them
        // first makes the outcome hold only this call's messages, which matters to tests that
        // confirm repeatedly without a reset.
        for (auto& toast : platform::Toast::activeToasts(*window)) platform::Toast::hide(toast);
        Outcome outcome;
        vm.calls.clear();
        // The text is appended, not assigned, so a completion called twice would read "VALUVALU"
        // and fail the comparison.
        vm.validatePaymentMethod(input, [&](const std::string& asked) { outcome.completion += asked; });
        for (auto& call : vm.calls) outcome.calls += (outcome.calls.empty() ? "" : "; ") + call;
        for (auto& toast : platform::Toast::activeToasts(*window))
            outcome.toasts += (outcome.toasts.empty() ? "" : "; ") + toast->message();
        return outcome;
    }
    // Expected toasts are looked up by key, so the cases hold whatever language the run uses.
    static std::string text(const std::string& key) { return Localized::getString(key); }

    std::shared_ptr<platform::Window> window;
};

// A card as the gateway would list it: it has a token but no number and no CVV. The brand and the
// last digits can be changed because the validation branches on both.
SavedCard savedCard(std::optional<std::string> brand = "Visa Card", std::optional<std::string> last = "1111") {
    SavedCard card;
    card.brand = std::move(brand), card.lastFourDigits = std::move(last), card.token = "ctok";
    return card;
}

} // namespace

// The sub-total is 10 x 3 for the cake, 5 once for the add-on and -4 for the second line: 31. Tax
// follows the same rule, 1.0 x 3 + 0.5 = 3.5, and the line without a tax adds nothing.
TEST_F(CheckoutAmountsTest, SubTotalAndTaxAddLinesTimesQuantityAndEachAddOnOnce) {
    auto& run = *SDKInitializeModel::shared();
    EXPECT_EQ(vm->getSubTotal(), 0);
    EXPECT_EQ(vm->getTax(), 0);

    auto cake = line(10, 3, 1.0);
    auto addon = line(5, 2, 0.5);  // its own quantity is not used
    cake->addons = ChargeItems{addon};
    run.chargeItems = ChargeItems{cake, line(-4, 1)};  // negative prices enter as they are
    EXPECT_EQ(vm->getSubTotal(), 31);
    EXPECT_EQ(vm->getTax(), 3.5);

    // The courier's tax of 2 joins the order's 3.5, while its fee stays a figure of its own.
    vm->courier = courierWith(20, 2);
    EXPECT_EQ(vm->getDeliveryfees(), 20);
    EXPECT_EQ(vm->getTax(), 5.5);
    // Three ways to have no delivery figures: no courier, a courier without options, and an option
    // with neither fee nor tax. All must count as zero and leave the order's own tax in place.
    for (auto none : {std::shared_ptr<Courier>(), std::make_shared<Courier>(), courierWith(std::nullopt, std::nullopt)}) {
        vm->courier = none;
        EXPECT_EQ(vm->getDeliveryfees(), 0);
        EXPECT_EQ(vm->getTax(), 3.5);
    }
}

// Without a tier list the fee is the percentage share, held between its minimum and maximum, plus
// the fixed fee. With a list, the first tier of type "CAF" whose range covers the amount decides
// alone, and no match means no fee.
TEST_F(CheckoutAmountsTest, FeesFollowTheMethodOrItsFirstMatchingCafTier) {
    struct Case {
        const char* name;
        std::function<void(PaymentMethods&)> setUp;
        double amount;
        double fee;
    };
    const std::vector<Case> cases = {
        {"own rule, percentage within bounds", [](auto& m) {
             // 2.5 % of 200 is 5, inside 1 to 100, and the fixed 1 makes 6.
             m.percentageFees = 2.5, m.minPercentageFees = 1, m.maxPercentageFees = 100, m.fixedFees = 1;
         }, 200, 6},
        {"own rule, percentage held at the minimum", [](auto& m) {
             // The share of 5 is raised to the minimum of 10 before the fixed 1 is added: 11.
             m.percentageFees = 2.5, m.minPercentageFees = 10, m.maxPercentageFees = 100, m.fixedFees = 1;
         }, 200, 11},
        {"own rule on an empty cart", [](auto& m) {
             // The minimum applies to a zero amount too: a share of 0 becomes 1, and the fixed 3
             // makes 4.
             m.percentageFees = 2.5, m.minPercentageFees = 1, m.maxPercentageFees = 100, m.fixedFees = 3;
         }, 0, 4},
        {"empty tier list overrides the method's own fee", [](auto& m) {
             // A list that is present but empty differs from an absent one: the fixed fee of 5 is
             // not used.
             m.fixedFees = 5, m.paymentMethodExtraFees = std::vector<PaymentMethodExtraFees>{};
         }, 200, 0},
        {"amount on the lower bound", [](auto& m) { m.paymentMethodExtraFees = std::vector{tier(200, 500, 1, 0.5)}; },
         200, 2.5},
        {"amount on the upper bound", [](auto& m) { m.paymentMethodExtraFees = std::vector{tier(0, 200, 1, 0.5)}; },
         200, 2.5},
        {"first of two covering tiers", [](auto& m) {
             // Both tiers cover 200. The first gives 1 %, which is 2; taking the second would give
             // 4, and adding them 6.
             m.paymentMethodExtraFees = std::vector{tier(0, 300, 1, 0), tier(100, 300, 2, 0)};
         }, 200, 2},
        {"tier beyond the amount is skipped", [](auto& m) {
             // The range starts at 201, just past the amount, so the search goes on to the second
             // tier: 2 % of 200 is 4.
             m.paymentMethodExtraFees = std::vector{tier(201, 300, 1, 0), tier(0, 300, 2, 0)};
         }, 200, 4},
        {"other fee type, letter case included", [](auto& m) {
             // The type is compared exactly, so neither "caf" nor an absent type matches.
             m.paymentMethodExtraFees = std::vector{tier(0, 300, 1, 0, "caf"), tier(0, 300, 1, 0, std::nullopt)};
         }, 200, 0},
        {"tier without a bound", [](auto& m) {
             // An absent bound does not mean an open range: a tier lacking either end is passed
             // over.
             m.paymentMethodExtraFees = std::vector{tier(std::nullopt, 300, 1, 0), tier(0, std::nullopt, 1, 0)};
         }, 200, 0},
    };
    EXPECT_EQ(vm->getVorekFees(200), 0) << "no method";
    for (const auto& c : cases) {
        // A new method for each case, so that fields set by the case before cannot leak into this
        // one.
        vm->selectedPaymentMethod = method("PayUsingCC");
        c.setUp(*vm->selectedPaymentMethod);
        EXPECT_DOUBLE_EQ(vm->getVorekFees(c.amount), c.fee) << c.name;
        // Without an amount there is no fee at all, not even the fixed part or the minimum.
        EXPECT_EQ(vm->getVorekFees(std::nullopt), 0) << c.name;
    }
}

// The line gives 100 and a tax of 1.0 x 2, the method a fixed 3, the courier 20 and a tax of 4,
// which makes 129. The discount of 10 can be read from `getVoucherDiscount` but is not taken off
// the total.
TEST_F(CheckoutAmountsTest, TotalAddsFeesDeliveryAndTaxButNoDiscount) {
    SDKInitializeModel::shared()->chargeItems = ChargeItems{line(50, 2, 1.0)};
    vm->selectedPaymentMethod = method("PayUsingCC");
    vm->selectedPaymentMethod->fixedFees = 3;
    vm->selectedPaymentMethod->percentageFees = 0, vm->selectedPaymentMethod->minPercentageFees = 0,
    vm->selectedPaymentMethod->maxPercentageFees = 0;
    vm->courier = courierWith(20, 4);
    vm->discount.setValue(10);
    EXPECT_EQ(vm->getVoucherDiscount(), 10);
    EXPECT_EQ(vm->getTotalAmount(), 100 + 3 + 20 + 2 + 4);
}

TEST_F(CheckoutAmountsTest, AvlModeCountsTheTransferAmountAndTakesTheLaunchFeeWritingNothing) {
    auto& run = *SDKInitializeModel::shared();
    run.chargeItems = ChargeItems{line(10, 3, 1.0)};
    vm->avlMode = true;
    vm->avlAmount = 250;
    vm->selectedPaymentMethod = method("PayUsingCC");
    vm->selectedPaymentMethod->fixedFees = 9;
    // The method's fixed fee of 9 is ignored in this mode, so without a launch fee the result is
    // zero.
    EXPECT_EQ(vm->getVorekFees(250), 0);  // no launch fee
    run.avlFees = 7.5;
    // The launch fee does not depend on the amount, so it is returned even when none is given,
    // unlike a method's own fee.
    EXPECT_EQ(vm->getVorekFees(std::nullopt), 7.5);
    EXPECT_EQ(vm->getSubTotal(), 250);
    // Working out a figure writes nothing: the launch's cart is the host's still.
    ASSERT_EQ(run.chargeItems->size(), 1u);
    EXPECT_EQ(run.chargeItems->front()->price, 10);
    EXPECT_EQ(run.chargeItems->front()->quantity, 3);
    // The cart's line carries a tax of 1.0 x 3, but none of it is counted while the transfer
    // amount stands in for the cart.
    EXPECT_EQ(vm->getTax(), 0);
    // The transfer of 250 plus the launch fee of 7.5, with nothing from the cart.
    EXPECT_EQ(vm->getTotalAmount(), 257.5);
}

TEST_F(CheckoutAmountsTest, EveryAmountIsInPiastresOnItsDecimalValue) {
    auto& run = *SDKInitializeModel::shared();
    // 0.1 x 3 + 33.335 adds up to 33.635, whose double lies just below: 33.64 all the same.
    run.chargeItems = ChargeItems{line(0.1, 3, 0.0125), line(33.335, 1)};
    EXPECT_EQ(vm->getSubTotal(), 33.64);
    EXPECT_EQ(vm->getTax(), 0.04);  // 0.0375
    vm->selectedPaymentMethod = method("PayUsingCC");
    vm->selectedPaymentMethod->percentageFees = 2.5, vm->selectedPaymentMethod->minPercentageFees = 0,
    vm->selectedPaymentMethod->maxPercentageFees = 100, vm->selectedPaymentMethod->fixedFees = 0;
    // The fee is worked out on the rounded 33.64, the figure the caller passes in.
    EXPECT_EQ(vm->getVorekFees(vm->getSubTotal()), 0.84);  // 0.841 on the amount in piastres
    vm->courier = courierWith(25.005, std::nullopt);
    EXPECT_EQ(vm->getDeliveryfees(), 25.01);
    vm->discount.setValue(1.005);
    EXPECT_EQ(vm->getVoucherDiscount(), 1.01);
    // The total is the sum of figures that are already rounded: 33.64 + 0.84 + 25.01 + 0.04 =
    // 59.53. The discount set just above does not enter.
    EXPECT_EQ(vm->getTotalAmount(), 59.53);

    // Whole piastres stay the very doubles they were.
    run.chargeItems = ChargeItems{line(35, 4), line(90.1, 1)};
    // An exact comparison on purpose: rounding must not move a sum that is already in whole
    // piastres, not even by the last bit.
    EXPECT_EQ(vm->getSubTotal(), 35.0 * 4 + 90.1);

    // The transfer amount typed in AVL mode is the sub-total, in piastres too; the cart stays.
    vm->avlMode = true;
    // 2.675 has no exact double and is stored slightly below its decimal value, so rounding the
    // binary value would give 2.67. The expected 2.68 comes from the decimal value.
    vm->avlAmount = 2.675;
    EXPECT_EQ(vm->getSubTotal(), 2.68);
    EXPECT_EQ(run.chargeItems->front()->price, 35);
}

TEST_F(CheckoutAmountsTest, EveryFigureComesFromTheExactDecimalSubTotal) {
    auto& run = *SDKInitializeModel::shared();
    // Three-decimal prices times quantities, an add-on and taxes: each figure is the decimal sum
    // (in thousandths here) rounded once, half away from zero.
    for (long long price = 1; price < 30000; price += 37) {
        // Quantities start at 2 so that each price is really multiplied before it is rounded,
        // which is where rounding line by line or unit by unit would drift.
        for (long long quantity = 2; quantity <= 7; ++quantity) {
            auto order = line(price / 1000.0, quantity, (price % 997) / 1000.0);
            auto addon = line((price % 89) / 1000.0, 1, (price % 7) / 1000.0);
            order->addons = ChargeItems{addon};
            run.chargeItems = ChargeItems{order};
            // The same order in whole thousandths, free of floating point. For price 38 and
            // quantity 2 the sub-total is 38 x 2 + 38 = 114 and the tax 38 x 2 + 3 = 79. The
            // add-on is counted once, outside the multiplication.
            const long long sub = price * quantity + price % 89, tax = (price % 997) * quantity + price % 7;
            // Adding 5 and dividing by 10 rounds thousandths to piastres: 114 becomes 11, so 0.11
            // is expected. The integer division cuts towards zero, which gives half away from zero
            // only because these sums are never negative.
            ASSERT_EQ(vm->getSubTotal(), ((sub + 5) / 10) / 100.0) << price << " x " << quantity;
            ASSERT_EQ(vm->getTax(), ((tax + 5) / 10) / 100.0) << price << " x " << quantity;
            // The courier look-up works out the order amount by its own call, and it must agree
            // with the sub-total on screen for each order tried.
            ASSERT_EQ(FindCourierParams::getOrderAmount(run.chargeItems), ((sub + 5) / 10) / 100.0);
        }
    }
    // One line of 2.675 x 3 is 8.025, as one line of 8.025 is: 8.03 (not 8.02 through the binary
    // 8.024999999999999); the courier look-up sends that figure, and the total is the rows' sum.
    run.chargeItems = ChargeItems{line(2.675, 3)};
    EXPECT_EQ(vm->getSubTotal(), 8.03);
    EXPECT_EQ(FindCourierParams::getOrderAmount(run.chargeItems), 8.03);
    vm->courier = courierWith(45, 6.3);
    // 8.03 + 45 + 6.3 = 59.33. No method is selected, so there is no fee in it.
    EXPECT_EQ(vm->getTotalAmount(), 59.33);
    vm->courier = nullptr;
    // 1.005 x 3 is 3.015, so 3.02. Rounding the unit price first would give 1.01 x 3 = 3.03.
    run.chargeItems = ChargeItems{line(1.005, 3)};
    EXPECT_EQ(vm->getSubTotal(), 3.02);
    run.chargeItems = ChargeItems{line(1.015, 1), line(1.00, 1)};
    EXPECT_EQ(vm->getSubTotal(), 2.02);

    // The fee's percentage share is exact before it is rounded with the fixed fee: 2.10 at 2.5 %
    // is 0.0525, 0.05; 0.70 at 2.5 % plus 0.005 is 0.0225, 0.02.
    vm->selectedPaymentMethod = method("PayUsingCC");
    auto& m = *vm->selectedPaymentMethod;
    // The bounds are set far apart so that the percentage alone decides the fee in the loop below.
    m.percentageFees = 2.5, m.minPercentageFees = 0, m.maxPercentageFees = 1000, m.fixedFees = 0;
    // 2.5 % is 250 / 10000, so the expected fee stays in integers, and adding 5000 rounds the half
    // up. For 174 piastres: 43500 + 5000 = 48500, which divides to 4, a fee of 0.04.
    for (long long piastres = 1; piastres < 500000; piastres += 173)
        ASSERT_EQ(vm->getVorekFees(piastres / 100.0), ((piastres * 250 + 5000) / 10000) / 100.0) << piastres;
    m.fixedFees = 0.005;
    // Rounding the share on its own first would give 0.02 + 0.005 = 0.025 and so 0.03. The
    // expected 0.02 shows that there is a single rounding at the end.
    EXPECT_EQ(vm->getVorekFees(0.70), 0.02);

    // The installment tiles: (amount + amount x rate x months / 1200) / months, rounded once. A
    // 508.50 order over 6 months at 12 % is 89.835 a month: 89.84.
    InstallmentPlans plan({.id = 1, .rate = 12, .noOfMonths = 6});
    EXPECT_EQ(InstallmentsCollectionCellViewModel(plan, std::nullopt, 508.5, false).price(), "89.84 EGP");
    for (long long piastres = 100; piastres < 2000000; piastres += 1009) {
        // The rates are whole numbers so that the expected value can be computed in integers; only
        // the plan itself gets a double.
        for (auto [months, rate] : {std::pair{3LL, 10LL}, {6LL, 12LL}, {9LL, 15LL}, {12LL, 18LL}}) {
            plan.noOfMonths = months, plan.rate = static_cast<double>(rate);
            // piastres x (1200 + rate x months) / (1200 x months), half away from zero
            const long long numerator = piastres * (1200 + rate * months), denominator = 1200 * months;
            // Adding half the divisor before dividing rounds to the nearest piastre. For 100
            // piastres over 3 months at 10 %: the numerator is 123000 and the denominator 3600, so
            // (246000 + 3600) / 7200 gives 34, or 0.34 a month.
            const long long expected = (2 * numerator + denominator) / (2 * denominator);
            // The tile is built after the plan is changed, once for each pair, because it takes
            // the plan and the amount in its constructor.
            InstallmentsCollectionCellViewModel tile(plan, std::nullopt, piastres / 100.0, false);
            ASSERT_EQ(tile.perMonthInstallment, expected / 100.0) << piastres << " over " << months;
        }
    }
}

TEST_F(CheckoutAmountsTest, ClearedOrRejectedPointsEndTheRedemption) {
    auto loyalty = LoyaltyInfo::shared();
    loyalty->setLoyaltyPoints(400);
    loyalty->setLoyaltyPointsMonetary(20);
    vm->selectedPaymentMethod = method("PayUsingCC");
    // A valid amount becomes the discount and leaves the stored points as they are, since the
    // redemption is still to be paid with.
    vm->applyPointsDiscount(20);
    EXPECT_EQ(vm->discount.value(), 20);
    EXPECT_EQ(loyalty->loyaltyPointsMonetary(), 20);
    vm->applyPointsDiscount(0);  // the row rejected or cleared the amount
    EXPECT_EQ(vm->discount.value(), 0);
    // Zero ends the redemption as a whole: besides the discount, both stored values have to go, or
    // a later payment could still find points to redeem.
    EXPECT_FALSE(loyalty->loyaltyPoints().has_value());
    EXPECT_FALSE(loyalty->loyaltyPointsMonetary().has_value());

    // The values are stored again because the zero above removed them; the direct clearing must
    // reach the same end state.
    loyalty->setLoyaltyPoints(400);
    loyalty->setLoyaltyPointsMonetary(20);
    vm->clearLoyaltyPoints();
    EXPECT_FALSE(loyalty->loyaltyPoints().has_value());  // absent, not zero
    EXPECT_FALSE(loyalty->loyaltyPointsMonetary().has_value());

    // Nothing was redeemed over an applied voucher: its discount stays.
    vm->isVoucherApplied.setValue(true);
    // With a voucher applied, the discount field holds the voucher's value, so a zero from the
    // points row must not wipe it.
    vm->discount.setValue(23);
    vm->applyPointsDiscount(0);
    EXPECT_EQ(vm->discount.value(), 23);
    EXPECT_TRUE(vm->isVoucherApplied.value());

    // A method without points takes no points' value, from a field left over from the card.
    vm->removeVoucher();
    vm->selectedPaymentMethod = method("MWALLET");
    // This is the same value the card method accepted above. Only the selected method differs, so
    // it alone explains the zero discount.
    vm->applyPointsDiscount(20);
    EXPECT_EQ(vm->discount.value(), 0);
}

// Runs each case on a new launch and compares all three parts of the outcome, so an extra toast or
// a second operation fails as surely as a missing one. A few cases expect all three empty: a code
// the confirmation does not handle, or a card method with no card to charge.
TEST_F(CheckoutValidationTest, EachMethodEndsInOneToastOnePromptOrOneOperation) {
    using Input = PaymentDetailsViewModel::ValidationInput;
    auto textRow = [](std::optional<std::string> value) {
        return std::make_shared<TextInputCellViewModel>(std::nullopt, std::move(value), std::any(), std::nullopt,
                                                        std::nullopt, std::nullopt);
    };
    // The four fields are passed as typed, blanks included, so that the cases show what the
    // validation cleans up and what it refuses.
    auto cardRow = [](std::string number, std::string month, std::string year, std::string cvv) {
        return std::make_shared<CreditCardTableCellViewModel>(number, month, year, cvv);
    };
    // Declared outside the table because the ValU cases capture it by reference. It has to outlive
    // the loop that runs them.
    TenureList sixMonths{6, 120.0};
    struct Case {
        const char* name;
        // Decides how "PayUsingCC" is handled: a signed-in user pays with a saved card's token,
        // while an anonymous one pays with the number typed in the card row.
        bool signedIn;
        std::function<void(DispatchRecorder&)> setUp;
        Input input;
        // The three texts are in the order of `Outcome`: operations, toasts, completion.
        Outcome expected;
    };
    const std::vector<Case> cases = {
        {"no method", true, [](auto&) {}, {}, {"", text("select_payment_method"), ""}},
        {"empty code", true, [](auto& vm) { vm.selectedPaymentMethod = method(""); }, {},
         {"", text("select_payment_method"), ""}},
        {"branded card whatever the method", true,
         [](auto& vm) {
             // The card's brand is looked at before the method: although cash on delivery is
             // selected, the card's token is charged, and the missing CVV is not asked for.
             vm.selectedPaymentMethod = method("CashOnDelivery");
             vm.selectedCard = savedCard("Mirtals Card");
             vm.enable3Ds = true;
         },
         {}, {"token ctok cvv= plan=0 3ds", "", ""}},
        {"reference number", true, [](auto& vm) { vm.selectedPaymentMethod = method("PayAtVorek"); }, {},
         {"reference", "", ""}},
        {"card, none chosen", true, [](auto& vm) { vm.selectedPaymentMethod = method("PayUsingCC"); }, {},
         {"", "", ""}},
        {"card without last digits", true,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("PayUsingCC");
             // The CVV given is valid, so the empty last digits are the only reason for the toast.
             vm.selectedCard = savedCard("Visa Card", "");
         },
         {.cvvForSelectedCard = "123"}, {"", text("select_card_for_payment"), ""}},
        {"saved card without CVV", true,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("PayUsingCC");
             // A CVV of one character is too short. Instead of a toast the completion receives the
             // method's code, which asks the screen for the missing CVV.
             vm.selectedCard = savedCard();
         },
         {.cvvForSelectedCard = "1"}, {"", "", "PayUsingCC"}},
        {"saved card with a two-character CVV", true,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("PayUsingCC");
             // Two characters are enough for a saved card, while a card typed by an anonymous user
             // needs at least three, as a later case shows.
             vm.selectedCard = savedCard();
         },
         {.cvvForSelectedCard = "12"}, {"token ctok cvv=12 plan=0", "", ""}},
        {"saved card with a chosen plan", true,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("PayUsingCC");
             vm.selectedCard = savedCard();
             vm.isMerchantSupportsInstallments = true;
             // The plan's id travels with the charge because installments are on. The next two
             // cases lack either the switch or the plan, and both send 0.
             vm.selectedInstallmentPlan = InstallmentPlans({.id = 7});
         },
         {.cvvForSelectedCard = "123"}, {"token ctok cvv=123 plan=7", "", ""}},
        {"a plan while installments are off", true,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("PayUsingCC");
             vm.selectedCard = savedCard();
             vm.selectedInstallmentPlan = InstallmentPlans({.id = 7});
         },
         {.cvvForSelectedCard = "123"}, {"token ctok cvv=123 plan=0", "", ""}},
        {"installments on, no plan", true,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("PayUsingCC");
             vm.selectedCard = savedCard();
             vm.isMerchantSupportsInstallments = true;
         },
         {.cvvForSelectedCard = "123"}, {"token ctok cvv=123 plan=0", "", ""}},
        {"AVL transfer needs no CVV", true,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("PayUsingCC");
             vm.selectedCard = savedCard();
             // In this mode the saved card goes to `loadAVL` with the sender and the purpose, and
             // an empty input is enough.
             vm.avlMode = true;
             vm.avlSenderName = "Mona";
             vm.avlTransactionPurpose.setValue("Fund my own wallet");
         },
         {}, {"avl ctok Mona Fund my own wallet", "", ""}},
        {"anonymous card in groups", false, [](auto& vm) { vm.selectedPaymentMethod = method("PayUsingCC"); },
         {.creditCardNumberRowVM = cardRow(" 4111 1111 1111 1111", "07 ", "29", "123")},
         {"number 4111111111111111 07/29 cvv=123 last=1111 plan=0", "", ""}},
        {"anonymous long number and CVV", false, [](auto& vm) { vm.selectedPaymentMethod = method("PayUsingCC"); },
         {.creditCardNumberRowVM = cardRow("4111111111111111234", "07", "29", "1234")},
         {"number 4111111111111111234 07/29 cvv=1234 last=1234 plan=0", "", ""}},
        {"anonymous short number", false, [](auto& vm) { vm.selectedPaymentMethod = method("PayUsingCC"); },
         {.creditCardNumberRowVM = cardRow("411111111111111", "7", "29", "123")},
         {"", text("invalidCardNumber"), ""}},
        {"anonymous one-digit month", false, [](auto& vm) { vm.selectedPaymentMethod = method("PayUsingCC"); },
         {.creditCardNumberRowVM = cardRow("4111111111111111", "7", "29", "123")}, {"", text("invalidMonth"), ""}},
        {"anonymous four-digit year", false, [](auto& vm) { vm.selectedPaymentMethod = method("PayUsingCC"); },
         {.creditCardNumberRowVM = cardRow("4111111111111111", "07", "2029", "123")}, {"", text("invalidYear"), ""}},
        {"anonymous two-digit CVV", false, [](auto& vm) { vm.selectedPaymentMethod = method("PayUsingCC"); },
         {.creditCardNumberRowVM = cardRow("4111111111111111", "07", "29", "12")}, {"", text("invalidCVV"), ""}},
        {"anonymous without a card row, earlier card dropped", false,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("PayUsingCC");
             // An anonymous confirmation does not fall back on a saved card, even with a CVV at
             // hand. Without a card row it ends silently.
             vm.selectedCard = savedCard();
         },
         {.cvvForSelectedCard = "123"}, {"", "", ""}},
        {"wallet without an option", true, [](auto& vm) { vm.selectedPaymentMethod = method("MWALLET"); }, {},
         {"", text("please_choose_suitable_epayment"), ""}},
        {"wallet notification, blank number", true,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("MWALLET");
             vm.selectedWalletPaymentMethod.setValue(WalletPaymentMethods::notification);
         },
         {.mobileNumberRowVM = textRow(" \t ")}, {"", text("please_enter_mobile_number"), ""}},
        {"wallet notification, no row", true,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("MWALLET");
             // A missing row is treated like a blank number and ends in the same toast.
             vm.selectedWalletPaymentMethod.setValue(WalletPaymentMethods::notification);
         },
         {}, {"", text("please_enter_mobile_number"), ""}},
        {"wallet notification keeps the number as typed", true,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("MWALLET");
             // Blanks are ignored only when checking that something was entered. The number itself
             // is passed on untrimmed.
             vm.selectedWalletPaymentMethod.setValue(WalletPaymentMethods::notification);
         },
         {.mobileNumberRowVM = textRow(" 01012345678 ")}, {"r2p [ 01012345678 ]", "", ""}},
        {"wallet QR", true,
         [](auto& vm) {
             vm.selectedPaymentMethod = method("MWALLET");
             vm.selectedWalletPaymentMethod.setValue(WalletPaymentMethods::scanQR);
         },
         {}, {"qr", "", ""}},
        {"ValU without a code", true, [&](auto& vm) {
             // The plan and the one-time code are both in order, so the blank customer code alone
             // causes the toast.
             vm.selectedPaymentMethod = method("VALU");
             vm.selectedValUInstallmentPlan = sixMonths;
         }, {.valuCustomerCodeRowVM = textRow("  "), .valUOtp = "482913"},
         {"", text("enter_valuCustomerCode"), ""}},
        {"ValU without a plan", true, [](auto& vm) { vm.selectedPaymentMethod = method("VALU"); },
         {.valuCustomerCodeRowVM = textRow("VALU-5508"), .valUOtp = "482913"},
         {"", text("enter_valuCustomerCode"), ""}},
        {"ValU with a two-character code", true, [&](auto& vm) {
             // Two characters are too few for the one-time code, so the completion is given "VALU"
             // to ask for it. Three pass, as the case with "482" shows.
             vm.selectedPaymentMethod = method("VALU");
             vm.selectedValUInstallmentPlan = sixMonths;
         }, {.valuCustomerCodeRowVM = textRow("VALU-5508"), .valUOtp = "48"}, {"", "", "VALU"}},
        // The one-time code's length is counted as typed, blanks included; it is sent trimmed.
        {"ValU code counted with its blanks", true, [&](auto& vm) {
             // With its blanks the code has four characters and passes the length check, though
             // only "48" is sent.
             vm.selectedPaymentMethod = method("VALU");
             vm.selectedValUInstallmentPlan = sixMonths;
         }, {.valuCustomerCodeRowVM = textRow("VALU-5508"), .valUOtp = " 48 "}, {"valu VALU-5508 otp=48", "", ""}},
        {"ValU code of two Arabic-Indic digits", true, [&](auto& vm) {
             // These two digits take four bytes in UTF-8. The length must be counted in
             // characters, or the code would pass as long enough.
             vm.selectedPaymentMethod = method("VALU");
             vm.selectedValUInstallmentPlan = sixMonths;
         }, {.valuCustomerCodeRowVM = textRow("VALU-5508"), .valUOtp = "٤٨"}, {"", "", "VALU"}},
        {"ValU paid with trimmed code and one-time code", true, [&](auto& vm) {
             vm.selectedPaymentMethod = method("VALU");
             vm.selectedValUInstallmentPlan = sixMonths;
             vm.otpForValUPayment = "482";
         }, {.valuCustomerCodeRowVM = textRow(" VALU-5508 "), .valUOtp = " 482 "},
         {"valu VALU-5508 otp=482", "", ""}},
        {"installment plans", true, [](auto& vm) { vm.selectedPaymentMethod = method("Installment"); }, {},
         {"plans", "", ""}},
        {"loyalty", true, [](auto& vm) { vm.selectedPaymentMethod = method("Loyalty"); }, {}, {"loyalty", "", ""}},
        {"cash on delivery", true, [](auto& vm) { vm.selectedPaymentMethod = method("CashOnDelivery"); }, {},
         {"cod", "", ""}},
        {"cash account", true, [](auto& vm) { vm.selectedPaymentMethod = method("CashAccount"); }, {},
         {"cash account", "", ""}},
        {"saved-card code", true, [](auto& vm) { vm.selectedPaymentMethod = method("CARD"); }, {}, {"", "", ""}},
        {"unknown code", true, [](auto& vm) { vm.selectedPaymentMethod = method("payusingcc"); }, {}, {"", "", ""}},
    };
    for (const auto& c : cases) {
        // The reset comes before the sign-in, which writes to the shared launch model that the
        // reset clears. The view model is created last, on the finished launch.
        reset();
        signIn(c.signedIn);
        auto vm = std::make_shared<DispatchRecorder>();
        c.setUp(*vm);
        Outcome got = confirm(*vm, c.input);
        EXPECT_EQ(got.calls, c.expected.calls) << c.name;
        EXPECT_EQ(got.toasts, c.expected.toasts) << c.name;
        EXPECT_EQ(got.completion, c.expected.completion) << c.name;
        // The recorder replaces the operations, so a raised flag could only come from the
        // validation itself, and nothing would lower it again.
        EXPECT_FALSE(vm->isLoading.value()) << c.name;
    }
}

// Follows one view model through several confirmations without a reset, to see what each leaves
// behind for the next.
TEST_F(CheckoutValidationTest, ConfirmationsLeaveTheRightState) {
    signIn(false);
    auto vm = std::make_shared<DispatchRecorder>();
    vm->selectedPaymentMethod = method("PayUsingCC");
    // Both the number and the month are wrong: only the first failure is told.
    auto row = std::make_shared<CreditCardTableCellViewModel>("4111", "7", "29", "123");
    Outcome first = confirm(*vm, {.creditCardNumberRowVM = row});
    EXPECT_EQ(first.toasts, text("invalidCardNumber"));
    // A refused confirmation must not leave a half-built card selected.
    EXPECT_FALSE(vm->selectedCard.has_value());
    // The same row is corrected in place, as a user would do after the toast, and is then
    // accepted.
    row->cardNumber = "4111 1111 1111 1111", row->month = "07";
    confirm(*vm, {.creditCardNumberRowVM = row});
    ASSERT_TRUE(vm->selectedCard.has_value());
    EXPECT_EQ(vm->selectedCard->brand, "");  // present, not absent
    EXPECT_EQ(vm->selectedCard->creationDate, 0);
    // A typed card has no token, which sets it apart from a saved one.
    EXPECT_FALSE(vm->selectedCard->token.has_value());
    EXPECT_FALSE(row->cvv.has_value()) << "the row keeps no CVV once its charge is sent";
    // The blanks are removed only in the card that is charged; the row keeps the text as the user
    // typed it.
    EXPECT_EQ(row->cardNumber, "4111 1111 1111 1111");

    // The stored one-time code is spent before a ValU payment, so the next one asks again.
    signIn(true);
    vm->selectedPaymentMethod = method("VALU");
    vm->selectedValUInstallmentPlan = TenureList{6, 120.0};
    vm->otpForValUPayment = "482913";
    auto code = std::make_shared<TextInputCellViewModel>(std::nullopt, "VALU-5508", std::any(), std::nullopt,
                                                         std::nullopt, std::nullopt);
    // The one-time code is read into the input before the validation starts, so this payment still
    // has it when the stored copy is cleared.
    confirm(*vm, {.valuCustomerCodeRowVM = code, .valUOtp = vm->otpForValUPayment});
    EXPECT_FALSE(vm->otpForValUPayment.has_value());
    // The input is built anew from the cleared field, so this time the one-time code is absent and
    // the completion is asked for it.
    EXPECT_EQ(confirm(*vm, {.valuCustomerCodeRowVM = code, .valUOtp = vm->otpForValUPayment}).completion, "VALU");
}

TEST(CheckoutViewModelState, StartsFromTheLaunchAndTheConfiguration) {
    // This test has no fixture, so it resets the run itself, here and again at the end.
    platform::RunReset::resetAll();
    // With no merchant on the launch the service type is absent rather than empty.
    EXPECT_FALSE(std::make_shared<PaymentDetailsViewModel>()->serviceType.has_value());
    auto merchant = std::make_shared<LaunchMerchantModel>("M", "order-1", "key");
    merchant->setServiceType("PICKUP");
    // The merchant has to be on the launch before the next view model is created, since the
    // service type is taken over at construction.
    SDKInitializeModel::shared()->merchant = merchant;
    auto vm = std::make_shared<PaymentDetailsViewModel>();
    EXPECT_EQ(vm->serviceType, "PICKUP");
    EXPECT_EQ(vm->controllerType, ControllerType::paymentMethods);
    EXPECT_FALSE(vm->isSDKGivenAddress());
    ASSERT_TRUE(vm->merchant.value());
    EXPECT_NE(vm->merchant.value(), vm->merchantInfo);  // two empty records
    EXPECT_FALSE(vm->merchant.value()->paymentMethods.has_value());

    auto given = std::make_shared<AddressList>();
    // Set after the view model was made, yet the next check sees it: the given address is looked
    // up on each call, not remembered from construction.
    SDKInitializeModel::shared()->shippingAddress = given;
    EXPECT_TRUE(vm->isSDKGivenAddress());
    vm->selectSDKGivenAddress();
    EXPECT_EQ(vm->address, given);

    // Without installments no request starts and the loading flag stays off.
    vm->getInstallmentPlans();
    EXPECT_FALSE(vm->isLoading.value());
    platform::RunReset::resetAll();
}
