/*
 * Converts the coupon validation request to and from a JSON object with five keys, each named like
 * its member.
 */
#include "sdk/charge_requests/CouponValidationRequestModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

using namespace platform::coding;

void to_json(platform::Json& j, const CouponValidationRequestModel& r) {
    j = platform::Json::object();
    putOptional(j, "language", r.language);
    putOptional(j, "coupon", r.coupon);
    putOptional(j, "partnerId", r.partnerId);
    // Each element is converted as a PurchaseItemsParamsModel, so a change to that type's keys
    // also changes this request.
    putOptional(j, "purchaseItems", r.purchaseItems);
    putOptional(j, "purchaseAmount", r.purchaseAmount);
}

void from_json(const platform::Json& j, CouponValidationRequestModel& r) {
    optional(j, "language", r.language);
    optional(j, "coupon", r.coupon);
    optional(j, "partnerId", r.partnerId);
    optional(j, "purchaseItems", r.purchaseItems);
    optional(j, "purchaseAmount", r.purchaseAmount);
}

} // namespace vorek
