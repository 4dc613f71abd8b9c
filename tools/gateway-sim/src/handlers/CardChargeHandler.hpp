#pragma once
// Card charges on the charge endpoint: a saved card's token, a card number typed at checkout, or
// an entered card; each signed with its own field order.
#include "tools/gateway-sim/src/Ledgers.hpp"
#include "tools/gateway-sim/src/SeedData.hpp"
#include "tools/gateway-sim/src/SimTypes.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace gatewaysim {

/// The answer to a card charge, or none when `body` is not a card charge. An accepted charge is
/// priced with the merchant's card fee and settled on `ledgers`; with 3-D Secure, only once the
/// payer authenticates (never when the issuer's step is seeded to fail).
std::optional<Reply> cardCharge(const RecordedRequest& request, const nlohmann::json& body, const SeedData& seed,
                                Ledgers& ledgers);

} // namespace gatewaysim
