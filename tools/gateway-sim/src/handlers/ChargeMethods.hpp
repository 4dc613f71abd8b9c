#pragma once
// The charge endpoint answers each body by its "paymentMethod": a file that validates one method
// registers its handler here from its route-registration function (listed in Routes.cpp), e.g.
//   registerChargeMethod(registry, "MWALLET", [](const ChargeRequest& charge) { ... return reply; });
// Methods nobody registered get the default seeded reply (see ChargeEndpoint.cpp).
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/SeedData.hpp"
#include "tools/gateway-sim/src/SimTypes.hpp"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace gatewaysim {

/// One charge as a method handler sees it: headers already checked, body parsed as an object.
struct ChargeRequest {
    const RecordedRequest& request;
    const nlohmann::json& body;
    const SeedData& seed;
    /// The seeded merchant named by the body's "merchantCode", or null.
    const SeedMerchant* merchant;
};

/// Registers (or replaces) the handler of one "paymentMethod" value in the simulator's registry.
void registerChargeMethod(RouteRegistry& registry, const std::string& paymentMethod, ChargeMethodHandler handler);

/// The default reply: an unpaid charge with a fresh reference number echoing the body's merchant
/// reference, amount and method. Method handlers call it once their own checks pass.
Reply seededChargeReply(const ChargeRequest& charge);

/// The reply the gateway gives a charge whose signature does not match.
Reply invalidSignatureReply();

} // namespace gatewaysim
