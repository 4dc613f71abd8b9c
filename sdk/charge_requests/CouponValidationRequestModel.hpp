/*
 * Declares the plain data behind a nested coupon validation request, with its JSON conversions.
 */
#pragma once
#include "platform/foundation/Json.hpp"
#include "sdk/charge_fields/PurchaseItemsParamsModel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// The coupon validation request nested in a charge with a coupon.
struct CouponValidationRequestModel {
    // The order of the members matters: ChargeWithCouponParams fills them by position, and
    // swapping two of these strings would still compile.
    std::optional<std::string> language;
    std::optional<std::string> coupon;
    std::optional<std::string> partnerId;
    std::optional<std::vector<std::shared_ptr<PurchaseItemsParamsModel>>> purchaseItems;
    std::optional<double> purchaseAmount;
};

void to_json(platform::Json& j, const CouponValidationRequestModel& request);
void from_json(const platform::Json& j, CouponValidationRequestModel& request);

} // namespace vorek
