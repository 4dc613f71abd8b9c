/*
 * Converts the shared charge fields to a JSON object and back, using one list of wire keys in each
 * direction. Most members can be unset and go through the optional helpers, while the two plain
 * ones, enable3DS and authCaptureModePayment, go through put and required. Several keys differ
 * from the member names, so the two lists have to be changed together.
 */
#include "sdk/charge_fields/SavedCardChargeFields.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"

namespace vorek {
using namespace platform::coding;

void to_json(platform::Json& j, const SavedCardChargeFields& b) {
    // Assigning a new object discards anything already in j. A body that builds on these fields
    // must therefore run this conversion first and add its own keys afterwards.
    j = platform::Json::object();
    putOptional(j, "merchantCode", b.merchantCode);
    putOptional(j, "merchantRefNum", b.merchantRefNum);
    putOptional(j, "customerProfileId", b.customerProfileId);
    putOptional(j, "cardToken", b.cardToken);
    putOptional(j, "customerMobile", b.customerMobile);
    putOptional(j, "customerEmail", b.customerEmail);
    putOptional(j, "paymentMethod", b.paymentMethod);
    putOptional(j, "amount", b.amount);
    putOptional(j, "currencyCode", b.currencyCode);
    // The wire key is the short "description", while the member is payment_description.
    putOptional(j, "description", b.payment_description);
    putOptional(j, "signature", b.signature);
    putOptional(j, "chargeItems", b.chargeItems);
    putOptional(j, "installmentPlanId", b.installmentPlanId);
    putOptional(j, "cvv", b.cvv);
    // A plain bool has no unset state, so this uses put; a body that never touched the field gives
    // false here.
    put(j, "enable3DS", b.enable3DS);
    putOptional(j, "customerName", b.customerName);
    putOptional(j, "language", b.language);
    // An integer here, starting at 0, whereas AVLParams holds its field for the same key as an
    // optional bool.
    put(j, "authCaptureModePayment", b.authCaptureModePayment);
    putOptional(j, "returnUrl", b.returnUrl);
    putOptional(j, "selectedShippingAddress", b.address);
    putOptional(j, "selectedDeliveryType", b.deliveryType);
    putOptional(j, "customerCif", b.customerCif);
    putOptional(j, "branchCode", b.branchCode);
    putOptional(j, "scheduledTime", b.scheduledTime);
    putOptional(j, "loyaltyPoints", b.loyaltyPoints);
    putOptional(j, "loyaltyPointsMonetary", b.loyaltyPointsMonetary);
    putOptional(j, "loyaltyAccount", b.loyaltyAccount);
    putOptional(j, "serviceTypeCode", b.serviceTypeCode);
    // The voucher travels under the coupon request's key, the same key OrderChargeBody uses for
    // its voucher and ChargeWithCouponParams uses for its typed request.
    putOptional(j, "couponValidationRequest", b.voucher);
}

void from_json(const platform::Json& j, SavedCardChargeFields& b) {
    optional(j, "merchantCode", b.merchantCode);
    optional(j, "merchantRefNum", b.merchantRefNum);
    optional(j, "customerProfileId", b.customerProfileId);
    optional(j, "cardToken", b.cardToken);
    optional(j, "customerMobile", b.customerMobile);
    optional(j, "customerEmail", b.customerEmail);
    optional(j, "paymentMethod", b.paymentMethod);
    optional(j, "amount", b.amount);
    optional(j, "currencyCode", b.currencyCode);
    optional(j, "description", b.payment_description);
    optional(j, "signature", b.signature);
    optional(j, "chargeItems", b.chargeItems);
    optional(j, "installmentPlanId", b.installmentPlanId);
    optional(j, "cvv", b.cvv);
    // Read with required, matching the put on the writing side, because the member cannot
    // represent a missing value.
    required(j, "enable3DS", b.enable3DS);
    optional(j, "customerName", b.customerName);
    optional(j, "language", b.language);
    required(j, "authCaptureModePayment", b.authCaptureModePayment);
    optional(j, "returnUrl", b.returnUrl);
    optional(j, "selectedShippingAddress", b.address);
    optional(j, "selectedDeliveryType", b.deliveryType);
    optional(j, "customerCif", b.customerCif);
    optional(j, "branchCode", b.branchCode);
    optional(j, "scheduledTime", b.scheduledTime);
    optional(j, "loyaltyPoints", b.loyaltyPoints);
    optional(j, "loyaltyPointsMonetary", b.loyaltyPointsMonetary);
    optional(j, "loyaltyAccount", b.loyaltyAccount);
    optional(j, "serviceTypeCode", b.serviceTypeCode);
    // Must keep the same key as the writing side, since the member name voucher does not appear in
    // the JSON.
    optional(j, "couponValidationRequest", b.voucher);
}

} // namespace vorek
