/*
 * Converts voucher offers to and from JSON, handing the nested gift, program and status to their
 * own converters, and builds the fixed sample list.
 */
#include "sdk/loyalty/ProgramVouchersModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {
using platform::coding::optional;
using platform::coding::putOptional;

// Only gift cost and cash amount are filled; id, loyaltyProgram and status stay unset, so code
// showing samples must cope with their absence.
std::vector<ProgramVouchersModel> ProgramVouchersModel::getMockedData() {
    struct Sample {
        std::int64_t points;
        double cash;
    };
    static constexpr Sample samples[] = {{2000, 100.0}, {4000, 300.0}, {7000, 600.0}, {9000, 800.0}};
    std::vector<ProgramVouchersModel> offers;
    // The rounds repeat the table in order: entries 0, 4, 8 and 12 all cost 2000 points for 100.0.
    for (int round = 0; round < 4; ++round) {
        for (const auto& sample : samples) {
            Gift gift;
            gift.cashAmount = sample.cash;
            gift.loyaltyPointCost = sample.points;
            ProgramVouchersModel offer;
            offer.gift = gift;
            offers.push_back(offer);
        }
    }
    return offers;
}

void to_json(platform::Json& j, const ProgramVouchersModel& v) {
    j = platform::Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "gift", v.gift);
    putOptional(j, "loyaltyProgram", v.loyaltyProgram);
    putOptional(j, "status", v.status);
}
void from_json(const platform::Json& j, ProgramVouchersModel& v) {
    optional(j, "id", v.id);
    optional(j, "gift", v.gift);
    optional(j, "loyaltyProgram", v.loyaltyProgram);
    optional(j, "status", v.status);
}

} // namespace vorek
