// "dodeduvo-api/api/merchant/info" (GET): the merchant profile seeded under "merchantProfiles"
// for the merchant code in the query item "accountNumber": payment methods with fees and tiers,
// account types, card schemes and shipping status.
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/handlers/GatewayHeaders.hpp"

#include <nlohmann/json.hpp>

namespace gatewaysim {

void registerMerchantInfo(RouteRegistry& registry) {
    registry.add("GET", "dodeduvo-api/api/merchant/info", [](const RecordedRequest& request, const SeedData& seed) {
        if (auto refusal = checkGatewayHeaders(request, seed)) return *refusal;
        auto code = request.queryValue("accountNumber");
        if (!code || code->empty()) return gatewayError(400, "accountNumber is required");
        const auto& profiles = seed.section("merchantProfiles");
        auto it = profiles.find(*code);
        if (!seed.merchant(*code) || it == profiles.end()) return gatewayError(404, "Merchant not found");
        nlohmann::json body = {{"type", "MerchantInfoResponse"},
                               {"statusCode", 200},
                               {"statusDescription", "Operation done successfully"}};
        body.update(*it);
        return Reply{200, "application/json", body.dump()};
    });
}

} // namespace gatewaysim
