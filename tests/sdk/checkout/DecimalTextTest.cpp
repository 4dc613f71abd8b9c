// The checkout's number texts: whole numbers keep ".0" written out, however large they are.
#include "sdk/checkout/cells/CellTexts.hpp"
#include "sdk/checkout/cells/DecimalText.hpp"

#include <gtest/gtest.h>

using namespace vorek;

TEST(DecimalTextTest, WholeNumbersStayWrittenOut) {
    const std::pair<double, const char*> cases[] = {
        {25, "25.0"}, {0.5, "0.5"}, {100000, "100000.0"}, {1234567, "1234567.0"}, {-250000, "-250000.0"},
    };
    for (auto [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DecimalText::shortest(value), text);
        EXPECT_EQ(defaultDecimalText(value), text);
    }
}
