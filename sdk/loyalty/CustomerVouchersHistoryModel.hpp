#pragma once
// One page of the customer's voucher history and the vouchers on it.
#include "platform/foundation/Json.hpp"
#include "sdk/loyalty/HistoryItemProtocol.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// One voucher the customer holds or has held.
struct Vouchers : HistoryItemProtocol {
    std::optional<double> discountAmount;
    std::optional<std::string> giftDescription;
    std::optional<std::int64_t> couponId;
    std::optional<std::string> maskedCode;
    /// Milliseconds since 1970-01-01 UTC.
    std::optional<std::int64_t> couponExpiry;
    std::optional<double> balanceBefore;
    std::optional<double> balanceAfter;
    std::optional<double> point;
    /// Milliseconds since 1970-01-01 UTC.
    std::optional<std::int64_t> creationDate;
    /// As the gateway sent it; readers compare it lower-cased.
    std::optional<std::string> status;
    /// As the gateway sent it; readers compare it lower-cased.
    std::optional<std::string> discountType;
};

/// One page of the voucher history.
struct CustomerVouchersHistoryModel : HistoryItemProtocol {
    /// Vouchers in the whole history, over all pages.
    std::optional<std::int64_t> totalElements;
    std::optional<std::vector<Vouchers>> vouchers;
};

void to_json(platform::Json& j, const Vouchers& v);
void from_json(const platform::Json& j, Vouchers& v);
void to_json(platform::Json& j, const CustomerVouchersHistoryModel& v);
void from_json(const platform::Json& j, CustomerVouchersHistoryModel& v);

} // namespace vorek
