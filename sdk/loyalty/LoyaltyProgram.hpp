#pragma once
// The loyalty program a voucher offer belongs to, and the offer's status.
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace vorek {

/// The loyalty program of an offer; its id goes into a voucher purchase.
struct LoyaltyProgram {
    std::optional<std::int64_t> id;
    std::optional<std::string> nameEn;
    std::optional<std::string> nameAr;
};

/// The status of an offer.
struct Status {
    std::optional<std::int64_t> id;
    std::optional<std::string> code;
    std::optional<std::string> nameAr;
    std::optional<std::string> nameEn;
};

void to_json(platform::Json& j, const LoyaltyProgram& v);
void from_json(const platform::Json& j, LoyaltyProgram& v);
void to_json(platform::Json& j, const Status& v);
void from_json(const platform::Json& j, Status& v);

} // namespace vorek
