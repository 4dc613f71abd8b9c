// The list of the simulator's endpoints: each lives in its own file under handlers/.
#include "tools/gateway-sim/src/Ledgers.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"

#include <memory>

namespace gatewaysim {

// These are declared here and defined with their handlers, so a signature changed on one side only
// shows up when linking. Those that take the ledgers charge or show balances; the others get the
// registry alone.
void registerEcho(RouteRegistry& registry);
void registerMerchantInfo(RouteRegistry& registry);
void registerCharge(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers);
void registerAddressBook(RouteRegistry& registry);
void registerLookups(RouteRegistry& registry);
void registerCouriers(RouteRegistry& registry);
void registerInstallmentPlans(RouteRegistry& registry);
void registerPromoAndNonCardCharges(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers);
void registerCardToken(RouteRegistry& registry);
void registerCardAuthentication(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers);
void registerValu(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers);
void registerLoyalty(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers);
void registerMaps(RouteRegistry& registry);

std::shared_ptr<Ledgers> registerAllRoutes(RouteRegistry& registry) {
    // One set of balances for every route that charges or shows them.
    auto ledgers = std::make_shared<Ledgers>();
    // The order counts only where two routes of the same kind match one request, since find()
    // returns the earliest registered; an exact route beats a prefix whichever comes first.
    registerEcho(registry);
    registerMerchantInfo(registry);
    registerCharge(registry, ledgers);
    registerAddressBook(registry);
    registerLookups(registry);
    registerCouriers(registry);
    registerInstallmentPlans(registry);
    registerPromoAndNonCardCharges(registry, ledgers);
    registerCardToken(registry);
    registerCardAuthentication(registry, ledgers);
    registerValu(registry, ledgers);
    registerLoyalty(registry, ledgers);
    registerMaps(registry);
    // The simulator keeps this pointer so that restoreSeededState() resets the very balances the
    // routes above were given.
    return ledgers;
}

} // namespace gatewaysim
