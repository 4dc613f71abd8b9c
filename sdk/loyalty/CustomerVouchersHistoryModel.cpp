/*
 * Maps a page of voucher history and its vouchers to and from JSON. The page converter relies on
 * the voucher converters for the elements of its list. Both records derive from
 * `HistoryItemProtocol`, which has no data, so nothing of the base is written and the JSON does
 * not say which kind of record it holds; the reader must know the type beforehand.
 */
#include "sdk/loyalty/CustomerVouchersHistoryModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {
using platform::coding::optional;
using platform::coding::putOptional;

void to_json(platform::Json& j, const Vouchers& v) {
    j = platform::Json::object();
    putOptional(j, "discountAmount", v.discountAmount);
    putOptional(j, "giftDescription", v.giftDescription);
    putOptional(j, "couponId", v.couponId);
    putOptional(j, "maskedCode", v.maskedCode);
    putOptional(j, "couponExpiry", v.couponExpiry);
    putOptional(j, "balanceBefore", v.balanceBefore);
    putOptional(j, "balanceAfter", v.balanceAfter);
    putOptional(j, "point", v.point);
    putOptional(j, "creationDate", v.creationDate);
    putOptional(j, "status", v.status);
    putOptional(j, "discountType", v.discountType);
}
// `status` and `discountType` are taken without folding their case, so "Used" is not turned into
// "used" here and comparisons have to allow for it.
void from_json(const platform::Json& j, Vouchers& v) {
    optional(j, "discountAmount", v.discountAmount);
    optional(j, "giftDescription", v.giftDescription);
    optional(j, "couponId", v.couponId);
    optional(j, "maskedCode", v.maskedCode);
    optional(j, "couponExpiry", v.couponExpiry);
    optional(j, "balanceBefore", v.balanceBefore);
    optional(j, "balanceAfter", v.balanceAfter);
    optional(j, "point", v.point);
    optional(j, "creationDate", v.creationDate);
    optional(j, "status", v.status);
    optional(j, "discountType", v.discountType);
}

// The total and the list are independent: a page of 20 vouchers can carry a `totalElements` of 53,
// and nothing checks one against the other.
void to_json(platform::Json& j, const CustomerVouchersHistoryModel& v) {
    j = platform::Json::object();
    putOptional(j, "totalElements", v.totalElements);
    putOptional(j, "vouchers", v.vouchers);
}
void from_json(const platform::Json& j, CustomerVouchersHistoryModel& v) {
    optional(j, "totalElements", v.totalElements);
    optional(j, "vouchers", v.vouchers);
}

} // namespace vorek
