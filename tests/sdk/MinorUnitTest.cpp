// Amounts in piastres: rounded on the decimal value a JSON body writes, half away from zero, by
// the library and by the simulator's gateway alike.
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/core/DecimalAmount.hpp"
#include "sdk/core/MinorUnit.hpp"
#include "tools/gateway-sim/src/ExactDecimal.hpp"
#include "tools/gateway-sim/src/Piastres.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using vorek::ChargeRequestSupport;
using vorek::roundedToMinorUnit;

namespace {

bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

} // namespace

TEST(MinorUnit, RoundsTheDecimalValueHalfAwayFromZero) {
    struct Case {
        double amount;
        double rounded;
        const char* signedText;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // Third decimals whose doubles lie just below the half (2.675 is 2.67499999...) or above it.
        {2.675, 2.68, "2.68"},
        {1.005, 1.01, "1.01"},
        {33.335, 33.34, "33.34"},
        {33.635, 33.64, "33.64"},
        {0.1 * 3 + 33.335, 33.64, "33.64"},  // a cart of 0.1 x 3 and 33.335
        {3 * 33.335, 100.01, "100.01"},      // 100.005 as the sum reads
        {1234567.005, 1234567.01, "1234567.01"},
        {2.674, 2.67, "2.67"},
        {-2.675, -2.68, "-2.68"},
        {0.005, 0.01, "0.01"},
        {0.004, 0, "0.00"},
        {0.0004, 0, "0.00"},
        {1e-9, 0, "0.00"},
        {0.1 + 0.2, 0.3, "0.30"},  // 0.30000000000000004
        // Whole piastres come back as the same double.
        {230, 230, "230.00"},
        {235.1, 235.1, "235.10"},
        {0.1, 0.1, "0.10"},
        {0, 0, "0.00"},
        {1e22, 1e22, "10000000000000000000000.00"},
        {inf, inf, "inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_TRUE(sameDouble(roundedToMinorUnit(c.amount), c.rounded)) << roundedToMinorUnit(c.amount);
        // The gateway reads the body's number the same way.
        EXPECT_TRUE(sameDouble(gatewaysim::roundedToPiastres(c.amount), c.rounded));
        // And the signature holds the amount charged.
        EXPECT_EQ(ChargeRequestSupport::amountText(c.amount), c.signedText);
        if (std::isfinite(c.amount)) {
            EXPECT_EQ(gatewaysim::piastresText(c.amount), c.signedText);
        }
    }
    EXPECT_TRUE(std::isnan(roundedToMinorUnit(std::nan(""))));
    // One rule, DecimalAmount's: nothing is never "-0.00".
    for (double amount : {-0.0, -0.004, -1e-9}) {
        EXPECT_TRUE(sameDouble(roundedToMinorUnit(amount), 0.0)) << amount;
        EXPECT_EQ(ChargeRequestSupport::amountText(amount), "0.00") << amount;
    }
    EXPECT_TRUE(std::isnan(gatewaysim::roundedToPiastres(std::nan(""))));
}

// Sums, products and shares made on the decimal values, rounded to the piastre once; the gateway's
// own copy of the arithmetic gives the same figures.
TEST(MinorUnit, SumsAndSharesAreMadeOnTheDecimalValuesAndRoundedOnce) {
    using vorek::DecimalAmount;
    using gatewaysim::ExactDecimal;
    // Three-decimal prices times quantities of 2 to 7, with an add-on and a second line: the
    // figure is the decimal sum rounded half away from zero (in thousandths, (x + 5) / 10).
    int checked = 0;
    for (std::int64_t price = 1; price < 40000; price += 7) {
        for (std::int64_t quantity = 2; quantity <= 7; ++quantity) {
            const std::int64_t addon = (price * 13) % 1000, other = (price * 31) % 5000;
            const std::int64_t thousandths = price * quantity + addon + other;
            const double expected = static_cast<double>((thousandths + 5) / 10) / 100.0;
            const DecimalAmount sum = DecimalAmount(price / 1000.0).times(quantity) + DecimalAmount(addon / 1000.0) +
                                      DecimalAmount(other / 1000.0);
            ASSERT_EQ(sum.roundedToMinorUnit(), expected) << price << " x " << quantity;
            const ExactDecimal simSum = ExactDecimal(price / 1000.0) * ExactDecimal(static_cast<double>(quantity)) +
                                        ExactDecimal(addon / 1000.0) + ExactDecimal(other / 1000.0);
            ASSERT_EQ(simSum.roundedToPiastres(), expected) << price << " x " << quantity;
            ++checked;
        }
    }
    EXPECT_GT(checked, 30000);
    // The cases that went the wrong way through the binary sum.
    EXPECT_EQ(DecimalAmount(2.675).times(3).roundedToMinorUnit(), 8.03);
    EXPECT_EQ(DecimalAmount(1.005).times(3).roundedToMinorUnit(), 3.02);
    EXPECT_EQ((DecimalAmount(1.015) + DecimalAmount(1.00)).roundedToMinorUnit(), 2.02);
    EXPECT_EQ(DecimalAmount(-2.675).times(3).roundedToMinorUnit(), -8.03);

    // A percentage share of an amount in piastres (fees), exact before it is rounded: k piastres
    // at P hundredths of a percent is k x P / 10^4 piastres.
    for (std::int64_t piastres = 1; piastres < 2000000; piastres += 997) {
        for (std::int64_t percent : {125, 175, 250, 275, 1150}) {
            const double share = (DecimalAmount(piastres / 100.0) * DecimalAmount(percent / 100.0)).hundredth().toDouble();
            const double expected = static_cast<double>((piastres * percent + 5000) / 10000) / 100.0;
            ASSERT_EQ(DecimalAmount(share).roundedToMinorUnit(), expected) << piastres << " at " << percent;
            const double simShare =
                (ExactDecimal(piastres / 100.0) * ExactDecimal(percent / 100.0)).hundredth().toDouble();
            ASSERT_EQ(ExactDecimal(simShare).roundedToPiastres(), expected) << piastres << " at " << percent;
        }
    }

    // Too large to hold every figure in piastres, or no number: no piastres, and no charge.
    EXPECT_EQ(DecimalAmount(9999999999999.99).piastres(), std::optional<std::int64_t>(999999999999999));
    EXPECT_FALSE(DecimalAmount(1e13).piastres());
    EXPECT_FALSE(DecimalAmount(5e12).times(2).piastres());
    EXPECT_FALSE(DecimalAmount(1e15 + 0.125).piastres());
    EXPECT_FALSE(DecimalAmount(std::nan("")).piastres());
    EXPECT_FALSE(DecimalAmount(1e300).piastres());
    EXPECT_TRUE(vorek::isExactInMinorUnit(9999999999999.99));
    for (double amount : {1e13, -1e13, 1e15 + 0.125, 1e300, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(vorek::isExactInMinorUnit(amount)) << amount;
    // Digits beyond what the arithmetic holds leave the binary value, rounded as before.
    EXPECT_FALSE(DecimalAmount(1e-300).exact());
    EXPECT_EQ((DecimalAmount(1e-300) + DecimalAmount(2.675)).roundedToMinorUnit(), 2.68);
}
