// "ECommerceWeb/api/merchant/installment-plans" (GET): the bank installment plans seeded under
// "installmentPlans" for the merchant code in the query item "accountNumber", as a JSON array
// (empty for a merchant that offers none).
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/handlers/GatewayHeaders.hpp"

#include <nlohmann/json.hpp>

namespace gatewaysim {

void registerInstallmentPlans(RouteRegistry& registry) {
    registry.add("GET", "ECommerceWeb/api/merchant/installment-plans", [](const RecordedRequest& request, const SeedData& seed) {
        if (auto refusal = checkGatewayHeaders(request, seed)) return *refusal;
        auto code = request.queryValue("accountNumber").value_or("");
        if (!seed.merchant(code)) return gatewayError(404, "Merchant not found");
        const auto& plans = seed.section("installmentPlans");
        auto it = plans.find(code);
        return Reply{200, "application/json", it != plans.end() ? it->dump() : std::string("[]")};
    });
}

} // namespace gatewaysim
