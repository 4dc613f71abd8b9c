// The loyalty endpoints (and the "Loyalty" method of the charge endpoint) share one ledger per simulator: purchases and loyalty charges change the
// balances and histories the look-ups then show.
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/loyalty/LoyaltyLedger.hpp"

#include <memory>

namespace gatewaysim {

void registerLoyaltyQueries(RouteRegistry& registry, const std::shared_ptr<LoyaltyLedger>& ledger);
void registerVoucherPurchase(RouteRegistry& registry, const std::shared_ptr<LoyaltyLedger>& ledger);
void registerLoyaltyCharge(RouteRegistry& registry, const std::shared_ptr<LoyaltyLedger>& ledger);

void registerLoyalty(RouteRegistry& registry) {
    auto ledger = std::make_shared<LoyaltyLedger>();
    registerLoyaltyQueries(registry, ledger);
    registerVoucherPurchase(registry, ledger);
    registerLoyaltyCharge(registry, ledger);
}

} // namespace gatewaysim
