#pragma once
// The header set every gateway request carries: "Accept" and "Content-Type" "application/json",
// "Accept-Language" "en-gb", and, for a signed-in customer, "Authorization" "Bearer <token>" with
// a token the gateway issued. Anonymous checkouts send no "Authorization" at all.
#include "tools/gateway-sim/src/SeedData.hpp"
#include "tools/gateway-sim/src/SimTypes.hpp"

#include <optional>

namespace gatewaysim {

/// The gateway's refusal of a request whose headers are not that set, or none when they are.
std::optional<Reply> checkGatewayHeaders(const RecordedRequest& request, const SeedData& seed);

/// The seeded customer whose bearer token the request carries, or null (anonymous or unknown).
const SeedCustomer* bearerCustomer(const RecordedRequest& request, const SeedData& seed);

} // namespace gatewaysim
