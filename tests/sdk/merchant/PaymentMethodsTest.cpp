/*
 * Checks the percentage fee rule of PaymentMethods and its JSON coding. The fee cases form a
 * table: each FeeCase row becomes a test of its own, which passes the row's four optional inputs
 * to getPercentage and compares the result with the expected fee. A NaN fee has a separate test
 * because it cannot be compared by equality. The coding tests decode small bodies and look at
 * presence, strict types and output order.
 */
#include "sdk/merchant/PaymentMethods.hpp"

#include "platform/foundation/JsonCoding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using vorek::PaymentMethods;

namespace {

struct FeeCase {
    // Also used as the suffix of the generated test name, so it has to be unique in the table and
    // made of letters and digits.
    const char* name;
    // nullopt means the input is missing, which is a different case from 0: a missing bound gives
    // a fee of 0, while a bound of 0 is applied.
    std::optional<double> percentage, min, max, orderAmount;
    double expected;
};

/// A failing case names itself in the test's output.
void PrintTo(const FeeCase& c, std::ostream* out) { *out << c.name; }

class FeeRule : public ::testing::TestWithParam<FeeCase> {};

TEST_P(FeeRule, HoldsThePercentageFeeBetweenItsBounds) {
    const auto& c = GetParam();
    // A default-made method is enough, since the expected fee follows from the four arguments
    // alone.
    PaymentMethods method;
    EXPECT_DOUBLE_EQ(method.getPercentage(c.percentage, c.min, c.max, c.orderAmount), c.expected);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The fee is amount times percentage over 100, so 200 at 2.5 gives 5, then held between the
// bounds. If one of the four inputs is missing the result is 0; a missing maximum does not mean
// unlimited. The maximum is tested before the minimum, which shows when they are inverted (minimum
// 10, maximum 5): 7 and 12 both exceed 5 and give 5, while 3 does not and is raised to 10.
// Swapping the two checks would turn the 7 case into 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeeRule,
    ::testing::Values(
        FeeCase{"InsideBounds", 2.5, 1, 100, 200, 5.0},
        FeeCase{"BelowMinimum", 2.5, 10, 100, 200, 10.0},
        FeeCase{"AboveMaximum", 2.5, 1, 4, 200, 4.0},
        FeeCase{"EqualToMinimum", 2.5, 5, 100, 200, 5.0},
        FeeCase{"EqualToMaximum", 2.5, 1, 5, 200, 5.0},
        FeeCase{"NoMaximum", 2.5, 1, std::nullopt, 200, 0.0},
        FeeCase{"NoPercentage", std::nullopt, 1, 100, 200, 0.0},
        FeeCase{"NoMinimum", 2.5, std::nullopt, 100, 200, 0.0},
        FeeCase{"NoAmount", 2.5, 1, 100, std::nullopt, 0.0},
        FeeCase{"ZeroPercentageGivesMinimum", 0.0, 3, 100, 200, 3.0},
        FeeCase{"ZeroAmountGivesMinimum", 2.5, 3, 100, 0, 3.0},
        FeeCase{"ZeroBoundsAreRealBounds", 2.5, 0, 0, 200, 0.0},
        FeeCase{"InvertedBoundsFeeBetween", 7.0, 10, 5, 100, 5.0},
        FeeCase{"InvertedBoundsFeeAbove", 12.0, 10, 5, 100, 5.0},
        FeeCase{"InvertedBoundsFeeBelow", 3.0, 10, 5, 100, 10.0},
        FeeCase{"MultipliesBeforeDividing", 1.1, 0, 1000, 3, 3 * 1.1 / 100.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FeeRule, NotANumberFeeIsReturnedAsIs) {
    PaymentMethods method;
    // Comparisons with NaN are false, so neither bound takes hold and the value passes through.
    // NaN does not equal itself either, hence isnan.
    EXPECT_TRUE(std::isnan(method.getPercentage(kNaN, 1, 100, 200)));
}

TEST(PaymentMethodsCoding, DecodesOnlyCodeAndKeepsEmptyTierListPresent) {
    auto only = platform::coding::decode<PaymentMethods>(std::string_view(R"({"code":"PayUsingCC"})"));
    ASSERT_TRUE(only.hasValue());
    EXPECT_EQ(only->code, "PayUsingCC");
    EXPECT_FALSE(only->fixedFees || only->id || only->name || only->paymentMethodExtraFees);

    auto tiers = platform::coding::decode<PaymentMethods>(std::string_view(R"({"paymentMethodExtraFees":[],"fixedFees":5})"));
    ASSERT_TRUE(tiers.hasValue());
    ASSERT_TRUE(tiers->paymentMethodExtraFees.has_value());
    // A tier list that is present but empty must not collapse into an absent one.
    EXPECT_TRUE(tiers->paymentMethodExtraFees->empty());
    EXPECT_DOUBLE_EQ(*tiers->fixedFees, 5.0);
}

TEST(PaymentMethodsCoding, WrongTypesFail) {
    // One mistyped tier is enough to fail the whole payment method.
    for (const char* body : {R"({"fixedFees":"5"})", R"({"id":1.5})", R"({"enable":1})",
                             R"({"paymentMethodExtraFees":[{"feesTypeLookup":7}]})"}) {
        EXPECT_FALSE(platform::coding::decode<PaymentMethods>(std::string_view(body)).hasValue()) << body;
    }
}

TEST(PaymentMethodsCoding, EncodesPresentFieldsInFieldOrder) {
    auto method = platform::coding::decode<PaymentMethods>(std::string_view(
        R"({"paymentMethodExtraFees":[{"feesTypeLookup":"CAF","id":3,"maxTierAmount":null}],"name":"Card","code":"PayUsingCC","x":1})"));
    ASSERT_TRUE(method.hasValue());
    // The null maxTierAmount and the unknown key x both vanish, in the nested tier as at the top
    // level.
    EXPECT_EQ(platform::coding::encode(*method)->dump(),
              R"({"code":"PayUsingCC","name":"Card","paymentMethodExtraFees":[{"id":3,"feesTypeLookup":"CAF"}]})");
}

} // namespace
