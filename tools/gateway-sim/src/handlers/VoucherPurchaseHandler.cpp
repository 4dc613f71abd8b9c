// "dodeduvo-api/api/merchant/promo/vouchers/buy": the token's customer spends points on one of the
// program's offers; the points are debited, the voucher joins the voucher history and the answer
// carries its coupon code.
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/loyalty/LoyaltyLedger.hpp"

#include <memory>

namespace gatewaysim {

void registerVoucherPurchase(RouteRegistry& registry, const std::shared_ptr<LoyaltyLedger>& ledger) {
    registry.add("POST", "dodeduvo-api/api/merchant/promo/vouchers/buy", [ledger](const RecordedRequest& request, const SeedData& seed) {
        if (auto refusal = loyaltyHeaderRefusal(request)) return *refusal;
        auto customer = ledger->customerFor(request, seed);
        if (!customer) return gatewayError(401, "Unauthorized");
        auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object()) return gatewayError(400, "Body is not a JSON object");
        return ledger->buyVoucher(*customer, body, seed);
    });
}

} // namespace gatewaysim
