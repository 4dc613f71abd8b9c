/*
 * Pins the strings and numbers behind the checkout enums, and the return address that ends a 3D
 * Secure page. The address sent with a payment has to equal the one being watched for, or the
 * return would go unnoticed.
 */
#include "sdk/checkout/CheckoutConstants.hpp"

#include "sdk/core/Constants.hpp"

#include <gtest/gtest.h>

using namespace vorek;

TEST(CheckoutConstants, RawValuesMatchExactly) {
    EXPECT_EQ(fromRawValue<PaymentMethodsView>("HeaderRedeemPoints"), PaymentMethodsView::redeemPointsHeader);
    EXPECT_EQ(fromRawValue<PaymentMethodsView>("headerRedeemPoints"), std::nullopt);
    EXPECT_EQ(fromRawValue<RedeemPointsState>(1), RedeemPointsState::open);
    EXPECT_EQ(fromRawValue<RedeemPointsState>(2), std::nullopt);
    // Lookup goes by the raw text merchantAccNo; the enumerator's own name, accountNumber, is not
    // accepted.
    EXPECT_EQ(fromRawValue<PaymentAPIKeys>("merchantAccNo"), PaymentAPIKeys::accountNumber);
    EXPECT_EQ(fromRawValue<PaymentAPIKeys>("accountNumber"), std::nullopt);
    EXPECT_EQ(PaymentMethodTableCells::deliverypaymentAddress, "CourierItemTableViewCell");
}

TEST(CheckoutConstants, ReturnPageIsTheOneThe3DSecureViewWatches) {
    EXPECT_EQ(PaymentInput::returnURL(), rawValue(PaymentURLs::return3DURL));
    // Searching backwards from position 0 can match at the start only, so this is a prefix check.
    EXPECT_EQ(PaymentInput::returnURL().rfind("http://", 0), 0u);
    EXPECT_NE(PaymentInput::returnURL().find("/returnpage"), std::string::npos);
}
