// The list of the simulator's endpoints: each lives in its own file under handlers/.
#include "tools/gateway-sim/src/RouteRegistry.hpp"

namespace gatewaysim {

void registerEcho(RouteRegistry& registry);
void registerMerchantInfo(RouteRegistry& registry);
void registerCharge(RouteRegistry& registry);
void registerAddressBook(RouteRegistry& registry);
void registerLookups(RouteRegistry& registry);
void registerCouriers(RouteRegistry& registry);
void registerInstallmentPlans(RouteRegistry& registry);
void registerPromoAndNonCardCharges(RouteRegistry& registry);
void registerCardToken(RouteRegistry& registry);
void registerCardAuthentication(RouteRegistry& registry);
void registerValu(RouteRegistry& registry);
void registerLoyalty(RouteRegistry& registry);
void registerMaps(RouteRegistry& registry);

void registerAllRoutes(RouteRegistry& registry) {
    registerEcho(registry);
    registerMerchantInfo(registry);
    registerCharge(registry);
    registerAddressBook(registry);
    registerLookups(registry);
    registerCouriers(registry);
    registerInstallmentPlans(registry);
    registerPromoAndNonCardCharges(registry);
    registerCardToken(registry);
    registerCardAuthentication(registry);
    registerValu(registry);
    registerLoyalty(registry);
    registerMaps(registry);
}

} // namespace gatewaysim
