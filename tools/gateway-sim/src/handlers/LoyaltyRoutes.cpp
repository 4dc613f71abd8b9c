// The loyalty endpoints (and the "Loyalty" method of the charge endpoint) share the simulator's
// loyalty ledger: purchases and charges change the balances and histories the look-ups then show.
#include "tools/gateway-sim/src/Ledgers.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"

#include <memory>

namespace gatewaysim {

void registerLoyaltyQueries(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers);
void registerVoucherPurchase(RouteRegistry& registry, const std::shared_ptr<LoyaltyLedger>& ledger);
void registerLoyaltyCharge(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers);

void registerLoyalty(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers) {
    registerLoyaltyQueries(registry, ledgers);
    registerVoucherPurchase(registry, ledgers->loyalty());
    registerLoyaltyCharge(registry, ledgers);
}

} // namespace gatewaysim
