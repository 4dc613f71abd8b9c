// Amounts in piastres: rounded on the decimal value a JSON body writes, half away from zero, by
// the library and by the simulator's gateway alike.
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/core/MinorUnit.hpp"
#include "tools/gateway-sim/src/Piastres.hpp"

#include <gtest/gtest.h>

#include <cmath>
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
    EXPECT_TRUE(std::isnan(gatewaysim::roundedToPiastres(std::nan(""))));
}
