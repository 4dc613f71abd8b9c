// Registers promo-code validation and the non-card charge methods, over the simulator's ledgers.
#include "tools/gateway-sim/src/Ledgers.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/handlers/CardChargeHandler.hpp"
#include "tools/gateway-sim/src/handlers/GatewayHeaders.hpp"
#include "tools/gateway-sim/src/handlers/ChargeMethods.hpp"
#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

#include <memory>

namespace gatewaysim {
namespace charges {

// Declared here by hand, so a change to the definition's parameters must be repeated on this line
// or the program will not link.
Reply validatePromoCode(const RecordedRequest& request, const SeedData& seed, ChargesLedger& ledger);

} // namespace charges

// Each handler captures the shared pointer by value, which keeps the ledgers alive as long as the
// registry holds the handlers and makes them all work on the same balances.
void registerPromoAndNonCardCharges(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers) {
    registry.add("POST", "dodeduvo-api/api/merchant/promo/coupons/validate",
                 [ledgers](const RecordedRequest& request, const SeedData& seed) {
                     // The header check comes first, so a request it refuses never reaches the
                     // coupon lookup.
                     if (auto refusal = checkGatewayHeaders(request, seed)) return *refusal;
                     return charges::validatePromoCode(request, seed, ledgers->charges(seed));
                 });
    using Method = Reply (*)(const ChargeRequest&, const SeedMerchant&, Ledgers&);
    // Adapts a handler that needs a merchant and ledgers to the single-argument form the registry
    // takes. The merchant is tested before it is dereferenced, which is why the handlers can take
    // it by reference.
    auto method = [ledgers](Method handle) {
        return [ledgers, handle](const ChargeRequest& charge) {
            if (!charge.merchant) return gatewayError(404, "Merchant not found");
            return handle(charge, *charge.merchant, *ledgers);
        };
    };
    registerChargeMethod(registry, "MWALLET", method(&charges::chargeByWallet));
    registerChargeMethod(registry, "CashAccount", method(&charges::chargeByCashAccount));
    registerChargeMethod(registry, "CashOnDelivery", method(&charges::chargeByCashOnDelivery));
    registerChargeMethod(registry, "PayAtVorek", method(&charges::chargeAtOutlet));
    // An AVL transfer shares "PayUsingCC" with the card-number charge; the card charge keeps the rest.
    auto avl = method(&charges::chargeAvlTransfer);
    registerChargeMethod(registry, "PayUsingCC", [avl, ledgers](const ChargeRequest& charge) {
        // This test must come first: a body with a customProperties array goes to the transfer
        // even though it also carries card fields. Otherwise cardCharge decides, and its empty
        // result becomes the 400 below.
        if (charges::isAvlTransfer(charge.body)) return avl(charge);
        if (auto card = cardCharge(charge.request, charge.body, charge.seed, *ledgers)) return *card;
        return gatewayError(400, "Card data missing");
    });
}

} // namespace gatewaysim
