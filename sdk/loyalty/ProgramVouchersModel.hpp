#pragma once
// One voucher offer of the merchant's loyalty program, bought with points.
#include "platform/foundation/Json.hpp"
#include "sdk/loyalty/Gift.hpp"
#include "sdk/loyalty/LoyaltyProgram.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace vorek {

/// A voucher offer as the program-vouchers reply lists it.
struct ProgramVouchersModel {
    std::optional<std::int64_t> id;
    std::optional<Gift> gift;
    std::optional<LoyaltyProgram> loyaltyProgram;
    std::optional<Status> status;

    /// A fixed sample of 16 offers (four offers, four times over) for hosts that show the grid offline.
    static std::vector<ProgramVouchersModel> getMockedData();
};

void to_json(platform::Json& j, const ProgramVouchersModel& v);
void from_json(const platform::Json& j, ProgramVouchersModel& v);

} // namespace vorek
