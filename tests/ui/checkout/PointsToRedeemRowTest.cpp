// The loyalty-points row typed into as a customer does: what the field lets in, the points the
// amount costs, the checks when editing ends, and the full payment by points a row sets itself.
#include "CheckoutRowsFixture.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/charge_requests/PayByCashAccountParams.hpp"
#include "sdk/checkout/cells/PointsToRedeemCellViewModel.hpp"
#include "sdk/checkout/cells/PointsToRedeemTableViewCell.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>

using checkoutrows::CheckoutRowsTest;
using vorek::LoyaltyInfo;
using vorek::PointsToRedeemCellViewModel;

namespace {

void setLoyaltyAccount(double balance, std::string monetaryValue, std::string minimum = "0") {
    vorek::WalletAccounts account;
    account.accountTypeCode = "LYA";
    account.balance = balance;
    account.monetaryValue = std::move(monetaryValue);
    account.minRedemptionPoints = std::move(minimum);
    vorek::CustomerLoyaltyInfo info;
    info.walletAccounts = std::vector<vorek::WalletAccounts>{account};
    LoyaltyInfo::shared()->setCustomerInfo(info);
}

std::shared_ptr<vorek::PaymentMethods> method(const std::string& code) {
    auto m = std::make_shared<vorek::PaymentMethods>();
    m->code = code;
    return m;
}

/// What the row told the checkout.
struct Reports {
    std::vector<double> discounts;
    int voucherClears = 0;
    int refusals = 0;
};

std::shared_ptr<PointsToRedeemCellViewModel> pointsRow(Reports& reports, std::optional<double> total,
                                                       const std::string& code = "PayUsingCC",
                                                       std::optional<bool> shouldClear = false) {
    auto row = std::make_shared<PointsToRedeemCellViewModel>("", "", platform::KeyboardType::decimalPad, total,
                                                             method(code), shouldClear);
    row->applyPointsDiscount = [&reports](double value) { reports.discounts.push_back(value); };
    row->clearVoucher = [&reports] { ++reports.voucherClears; };
    row->entryRefused = [&reports] { ++reports.refusals; };
    return row;
}

std::string labelText(const std::string& identifier) {
    auto label = platform::inspect::findOf<platform::Label>(identifier);
    return label && label->text() ? *label->text() : "<none>";
}

/// Piastres as "%.2f" writes the amount: 1207 is "12.07".
std::string inPounds(std::int64_t piastres) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(piastres / 100),
                  static_cast<long long>(piastres % 100));
    return text;
}

bool toastShows(const std::string& message) {
    return platform::inspect::render().find("toast \"" + message + "\"") != std::string::npos;
}

} // namespace

TEST_F(CheckoutRowsTest, PointsFieldNeverTakesMoreThanTheBalanceIsWorth) {
    struct Case {
        const char* name;
        double balance;
        std::string monetaryValue;
        std::string typed;  // one character at a time
        std::optional<platform::TextRange> pasteAt;  // or pasted at once
        std::string expected;
        std::optional<std::string> cost;  // none: a refused edit leaves the label alone
    };
    const std::vector<Case> cases = {
        {"a ratio of 0.1 points per pound", 2000, "200", "12.5", {}, "12.5", "125.00 pts"},
        {"the whole balance's worth is allowed", 2000, "200", "200", {}, "200", "2000.00 pts"},
        {"a hundredth more is refused", 2000, "200", "200.01", {}, "200.0", "2000.00 pts"},
        {"a letter in a paste refuses it whole", 2000, "200", "12a", platform::TextRange{0, 0}, "", {}},
        {"two points read as nothing and pass", 2000, "200", "1.2.3", platform::TextRange{0, 0}, "1.2.3", "0 pts"},
        {"without a balance only nothing is allowed", 0, "0", "10", {}, "0", "0 pts"},
        {"a value that is no number is worth nothing", 2000, "abc", "1", {}, "", {}},
        {"a value read leniently", 2000, " 200 pounds", "150", {}, "150", "1500.00 pts"},
        {"a part of a point costs a whole one", 12000, "600", "5.005", {}, "5.005", "101.00 pts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLoyaltyAccount(c.balance, c.monetaryValue);
        Reports reports;
        show({pointsRow(reports, 1000)});
        auto f = field("redeem-points-amount");
        ASSERT_TRUE(f);
        if (c.pasteAt) f->replace(*c.pasteAt, c.typed);
        else f->typeText(c.typed);
        EXPECT_EQ(f->text(), c.expected);
        if (c.cost) {
            EXPECT_EQ(labelText("redeem-points-cost"), *c.cost);
        }
        f->setText(std::string());  // leave without checks
        f->resignFirstResponder();
    }
}

TEST_F(CheckoutRowsTest, PointsAreCheckedWhenEditingEnds) {
    struct Case {
        const char* name;
        std::string minimum;
        double total;
        std::string code;
        std::optional<bool> shouldClear;
        std::string typed;
        std::optional<std::string> toast;  // none: accepted
        std::vector<double> discounts;
    };
    const std::vector<Case> cases = {
        {"below the minimum", "100", 500, "PayUsingCC", false, "9.99", "Minimum redemption amount is 100.0 points", {0}},
        {"at the minimum", "100", 500, "PayUsingCC", false, "10", {}, {10}},
        {"a minimum that is no number counts as 0", "abc", 500, "PayUsingCC", false, "0.5", {}, {0.5}},
        {"the rounded total passes", "0", 80.456, "PayUsingCC", false, "80.46", {}, {80.46}},
        {"a hundredth over the rounded total", "0", 80.456, "PayUsingCC", false, "80.47",
         "Entered number can't be more than total amount", {0}},
        {"paying by points alone needs the whole total", "0", 150, "Loyalty", std::nullopt, "50",
         "Entered number must be the same amount of total to be fully paid in loyalty points", {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLoyaltyAccount(2000, "200", c.minimum);
        LoyaltyInfo::shared()->setLoyaltyPoints(5);  // an earlier redemption
        LoyaltyInfo::shared()->setLoyaltyPointsMonetary(0.5);
        Reports reports;
        auto row = pointsRow(reports, c.total, c.code, c.shouldClear);
        show({row});
        auto f = field("redeem-points-amount");
        f->setText(std::string());  // the reused cell keeps the previous case's text
        f->typeText(c.typed);
        f->resignFirstResponder();
        EXPECT_EQ(reports.discounts, c.discounts);
        EXPECT_EQ(reports.refusals, c.toast ? 1 : 0);
        if (c.toast) {
            EXPECT_TRUE(toastShows(*c.toast)) << platform::inspect::render();
            EXPECT_EQ(f->text(), "0");
            EXPECT_EQ(labelText("redeem-points-cost"), "0");
            EXPECT_EQ(reports.voucherClears, 0);
            EXPECT_EQ(LoyaltyInfo::shared()->loyaltyPoints(), std::nullopt) << "a refused amount redeems nothing";
            EXPECT_EQ(LoyaltyInfo::shared()->loyaltyPointsMonetary(), std::nullopt);
        } else {
            EXPECT_EQ(row->numberOfPointsToRedeem, c.typed);
            EXPECT_EQ(reports.voucherClears, 1);
            // The whole points the row shows for the amount (10 points a pound), the one figure
            // the charge redeems.
            EXPECT_DOUBLE_EQ(LoyaltyInfo::shared()->loyaltyPoints().value_or(-1), std::ceil(c.discounts[0] * 10 - 1e-9));
            EXPECT_EQ(LoyaltyInfo::shared()->loyaltyPointsMonetary(), c.discounts[0]);
        }
        platform::MainQueue::shared().advance(5);  // the toast goes
    }
}

// A change worth more than the balance is not taken as it is typed, silently: the field goes on
// showing what will be redeemed, and the edit ends with that entry, accepted (a Confirm ending it
// pays it).
TEST_F(CheckoutRowsTest, AChangeOverTheBalanceIsNotTakenAndTheEntryShownStands) {
    setLoyaltyAccount(2000, "200");
    Reports reports;
    show({pointsRow(reports, 500)});
    auto f = field("redeem-points-amount");
    f->typeText("50");
    f->resignFirstResponder();
    EXPECT_EQ(reports.discounts, std::vector<double>{50});
    EXPECT_EQ(reports.refusals, 0);

    f->replace({0, 2}, "250");  // more than the balance is worth: the field keeps 50
    EXPECT_EQ(f->text(), "50");
    f->resignFirstResponder();
    EXPECT_EQ(reports.refusals, 0);
    EXPECT_EQ(reports.discounts, (std::vector<double>{50, 50}));

    f->typeText("0");  // 500: not taken; then 20 typed in the same edit
    EXPECT_EQ(f->text(), "50");
    f->setText(std::string("20"));
    f->resignFirstResponder();
    EXPECT_EQ(reports.refusals, 0);
    EXPECT_EQ(reports.discounts, (std::vector<double>{50, 50, 20}));

    // The field only touched: the checks still refuse the "0" it shows, but the customer entered nothing.
    setLoyaltyAccount(2000, "200", "100");
    Reports touched;
    show({pointsRow(touched, 500)});
    f = field("redeem-points-amount");
    f->setText(std::string("0"));
    f->becomeFirstResponder();
    f->resignFirstResponder();
    EXPECT_TRUE(toastShows("Minimum redemption amount is 100.0 points")) << platform::inspect::render();
    EXPECT_EQ(touched.refusals, 0);
    f->typeText("5");  // "05": 50 points, below the minimum
    f->resignFirstResponder();
    EXPECT_EQ(touched.refusals, 1);
}

TEST_F(CheckoutRowsTest, AnAcceptedPartPaymentShowsTheBalanceLeft) {
    setLoyaltyAccount(2000, "200");
    Reports reports;
    show({pointsRow(reports, 500)});
    auto f = field("redeem-points-amount");
    f->typeText("50");
    f->resignFirstResponder();
    EXPECT_EQ(labelText("redeem-points-remaining"), "Remaining, 1500.00 points = 150.00 EGP");

    // Ending with an empty field checks nothing and reports nothing.
    f->setText(std::string());
    f->becomeFirstResponder();
    f->resignFirstResponder();
    EXPECT_EQ(reports.discounts, (std::vector<double>{50}));

    auto row = pointsRow(reports, 500);
    EXPECT_EQ(row->getRemainingPointsText(std::nullopt), "Remaining, 2000.00 points = 200.00 EGP");
    EXPECT_EQ(row->getRemainingPointsText(""), "");
    EXPECT_EQ(row->getRemainingPointsText("1.2.3"), "");
    EXPECT_EQ(row->getRemainingPointsText("250"), "Remaining, 0.00 points = -50.00 EGP");
}

TEST_F(CheckoutRowsTest, TheRowShowsThePointsTheChargeRedeemsAndTheBalanceLeftAfterThem) {
    // 0.05 EGP a point: 5.005 EGP is worth 100.1 points, and a charge redeems whole points.
    setLoyaltyAccount(12000, "600");
    Reports reports;
    show({pointsRow(reports, 500)});
    auto f = field("redeem-points-amount");
    f->typeText("5.005");
    EXPECT_EQ(labelText("redeem-points-cost"), "101.00 pts");
    f->resignFirstResponder();
    EXPECT_EQ(labelText("redeem-points-remaining"), "Remaining, 11899.00 points = 594.95 EGP");
    // The charge is built from the amount typed and the one figure of points the row showed.
    EXPECT_EQ(reports.discounts, (std::vector<double>{5.005}));
    EXPECT_DOUBLE_EQ(LoyaltyInfo::shared()->loyaltyPointsMonetary().value_or(0), 5.005);
    EXPECT_EQ(LoyaltyInfo::shared()->loyaltyPoints(), std::optional<double>(101));
}

// The points an amount redeems are the ceiling of amount x points / money value on the decimal
// values. In binary the ratio is no exact figure (0.07 / 0.01 is 7.000000000000001), and its
// ceiling took a point too many for hundreds of amounts. At 1, 3, 5 and 15 piastres a point, for
// every amount from 0.01 to 120.00, the row's points, the balance it leaves and the loyaltyPoints
// a charge body sends are those of whole-number arithmetic.
TEST_F(CheckoutRowsTest, PointsOfEveryAmountAreThoseOfWholeNumberArithmetic) {
    constexpr std::int64_t kBalance = 12000;
    Reports reports;
    for (std::int64_t perPoint : {1, 3, 5, 15}) {
        SCOPED_TRACE(std::to_string(perPoint) + " piastres a point");
        setLoyaltyAccount(kBalance, inPounds(kBalance * perPoint));
        auto row = pointsRow(reports, 1e6);
        int mismatches = 0;
        for (std::int64_t piastres = 1; piastres <= 12000 && mismatches < 5; ++piastres) {
            const std::string typed = inPounds(piastres);
            const std::int64_t points = (piastres + perPoint - 1) / perPoint;
            const std::int64_t left = kBalance - points;
            const std::string cost = std::to_string(points) + ".00 pts";
            const std::string remaining =
                "Remaining, " + std::to_string(left) + ".00 points = " + inPounds(left * perPoint) + " EGP";
            // What the cell stores for the charge on an accepted amount.
            LoyaltyInfo::shared()->setLoyaltyPoints(row->pointsRedeemed(std::stod(typed)));
            const auto sent = vorek::ChargeRequestSupport::loyaltyFields(vorek::ChargeRunState::capture()).loyaltyPoints;
            if (row->getMonetaryValueText(typed) != cost || row->getRemainingPointsText(typed) != remaining ||
                sent != std::optional<double>(static_cast<double>(points))) {
                ++mismatches;
                ADD_FAILURE() << typed << " EGP: shows " << row->getMonetaryValueText(typed) << ", "
                              << row->getRemainingPointsText(typed) << "; sends " << sent.value_or(-1) << "; expected "
                              << cost << ", " << remaining;
            }
        }
    }
}

TEST_F(CheckoutRowsTest, ATypedAmountRedeemsItsExactPointsInTheChargeBody) {
    struct Case {
        const char* money;
        const char* typed;
        const char* cost;
        const char* remaining;
        double points;
    };
    const Case cases[] = {
        {"120.00", "0.07", "7.00 pts", "Remaining, 11993.00 points = 119.93 EGP", 7},
        {"120.00", "1.11", "111.00 pts", "Remaining, 11889.00 points = 118.89 EGP", 111},
        {"360.00", "3.60", "120.00 pts", "Remaining, 11880.00 points = 356.40 EGP", 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        setLoyaltyAccount(12000, c.money);
        Reports reports;
        show({pointsRow(reports, 500)});
        auto f = field("redeem-points-amount");
        f->setText(std::string());  // the cell is reused from the case before
        f->typeText(c.typed);
        EXPECT_EQ(labelText("redeem-points-cost"), c.cost);
        f->resignFirstResponder();
        EXPECT_EQ(labelText("redeem-points-remaining"), c.remaining);
        auto body = platform::coding::encode(vorek::PayByCashAccountParams(100, nullptr));
        ASSERT_TRUE(body.hasValue());
        const auto json = nlohmann::json::parse(body->dump());
        EXPECT_EQ(json["loyaltyPoints"], c.points);
        EXPECT_EQ(json["loyaltyPointsMonetary"], std::stod(c.typed));
    }
}

TEST_F(CheckoutRowsTest, PayingByPointsAloneFillsTheTotalOnceAndARebuildDoesNotRepeatIt) {
    setLoyaltyAccount(2000, "200");
    Reports reports;
    show({pointsRow(reports, 150, "Loyalty")});
    auto f = field("redeem-points-amount");
    EXPECT_EQ(f->text(), "150.00");
    EXPECT_FALSE(f->userInteractionEnabled);
    EXPECT_DOUBLE_EQ(f->alpha(), 0.2);
    EXPECT_FALSE(platform::inspect::tap(f)) << "the customer cannot edit the amount";
    EXPECT_EQ(reports.discounts, (std::vector<double>{150}));
    EXPECT_EQ(reports.voucherClears, 1);
    EXPECT_EQ(labelText("redeem-points-cost"), "1500.00 pts");
    EXPECT_DOUBLE_EQ(LoyaltyInfo::shared()->loyaltyPoints().value_or(0), 1500);

    // The checkout rebuilds its table after each report: the new row finds the total in place.
    for (int rebuild = 0; rebuild < 3; ++rebuild) show({pointsRow(reports, 150, "Loyalty")});
    EXPECT_EQ(reports.discounts.size(), 1u);
    EXPECT_EQ(reports.voucherClears, 1);

    auto row = pointsRow(reports, 150, "Loyalty");
    cell<vorek::PointsToRedeemTableViewCell>()->setup(row);
    EXPECT_EQ(row->numberOfPointsToRedeem, "") << "the total already shown is not accepted again";
}

TEST_F(CheckoutRowsTest, PayingByPointsAloneWithTooSmallABalanceIsRefused) {
    setLoyaltyAccount(1000, "100");
    Reports reports;
    show({pointsRow(reports, 150, "Loyalty")});
    auto f = field("redeem-points-amount");
    EXPECT_TRUE(toastShows("You don't have enough balance"));
    EXPECT_EQ(f->text(), "");
    EXPECT_FALSE(f->userInteractionEnabled);
    EXPECT_DOUBLE_EQ(f->alpha(), 0.2);
    EXPECT_TRUE(reports.discounts.empty());
    EXPECT_EQ(reports.voucherClears, 0);
}

TEST_F(CheckoutRowsTest, AnAppliedVoucherShowsTheFieldCleared) {
    setLoyaltyAccount(2000, "200");
    Reports reports;
    show({pointsRow(reports, 500)});
    field("redeem-points-amount")->typeText("20");
    show({pointsRow(reports, 500, "PayUsingCC", true)});
    auto f = field("redeem-points-amount");
    EXPECT_EQ(f->text(), "0");
    EXPECT_TRUE(f->userInteractionEnabled);
    EXPECT_EQ(labelText("redeem-points-cost"), "0");
    EXPECT_EQ(labelText("redeem-points-remaining"), "-");
    EXPECT_TRUE(reports.discounts.empty());

    // Without a clearing flag at all, binding leaves the field as it is.
    f->setText(std::string("7"));
    show({pointsRow(reports, 500, "PayUsingCC", std::nullopt)});
    EXPECT_EQ(field("redeem-points-amount")->text(), "7");
}

TEST_F(CheckoutRowsTest, PointsRowValuesFollowTheLoyaltyAccount) {
    Reports reports;
    LoyaltyInfo::shared()->setCustomerInfo(std::nullopt);
    auto none = pointsRow(reports, 100);
    EXPECT_EQ(none->points(), 0);
    EXPECT_EQ(none->monetaryValue(), 0);
    EXPECT_EQ(none->ratio(), 1.0);
    EXPECT_EQ(none->minimumPoints(), 0);
    EXPECT_EQ(none->getMonetaryValueText("5"), "5.00 pts");

    setLoyaltyAccount(0, "50");
    auto empty = pointsRow(reports, 100);
    EXPECT_EQ(empty->getPointsValue(10), 0) << "a balance of no points makes every amount cost 0 points";

    setLoyaltyAccount(2000, "200", "150");
    auto row = pointsRow(reports, 100);
    EXPECT_DOUBLE_EQ(row->getMonetaryValue(1500), 150);
    EXPECT_EQ(row->getMonetaryValue(-3), 0);
    EXPECT_EQ(row->minimumPoints(), 150);
    setLoyaltyAccount(10, "1");
    EXPECT_DOUBLE_EQ(row->monetaryValue(), 200) << "the account is copied when the row is made";
}
