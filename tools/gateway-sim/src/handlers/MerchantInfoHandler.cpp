// "dodeduvo-api/api/merchant/info": the seeded merchant's public record, for the customer whose
// bearer token the request carries.
#include "tools/gateway-sim/src/RouteRegistry.hpp"

#include <nlohmann/json.hpp>

namespace gatewaysim {

void registerMerchantInfo(RouteRegistry& registry) {
    registry.add("GET", "dodeduvo-api/api/merchant/info", [](const RecordedRequest& request, const SeedData& seed) {
        auto auth = request.header("Authorization").value_or("");
        // The scheme must match exactly, with its letter case and one space; substr(7) then drops
        // those seven characters. An absent header reads as empty text and fails here. The token
        // is checked before the merchant, so a bad token gets 401 whatever the code.
        if (auth.rfind("Bearer ", 0) != 0 || !seed.customerByToken(auth.substr(7))) return gatewayError(401, "Unauthorized");
        const SeedMerchant* merchant = seed.merchant(request.queryValue("merchantCode").value_or(""));
        if (!merchant) return gatewayError(404, "Merchant not found");
        // Fields are copied one by one, so nothing else in the merchant record reaches the reply.
        nlohmann::json body = {{"statusCode", 200},
                               {"statusDescription", "Operation done successfully"},
                               {"merchantCode", merchant->merchantCode},
                               {"merchantName", merchant->name},
                               {"accountNumber", merchant->accountNumber}};
        return Reply{200, "application/json", body.dump()};
    });
}

} // namespace gatewaysim
