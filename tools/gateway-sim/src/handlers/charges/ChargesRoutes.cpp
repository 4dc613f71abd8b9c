// Registers promo-code validation and the non-card charge methods. They share one ledger per
// simulator, made from the seed on the first request.
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/handlers/CardChargeHandler.hpp"
#include "tools/gateway-sim/src/handlers/GatewayHeaders.hpp"
#include "tools/gateway-sim/src/handlers/ChargeMethods.hpp"
#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

#include <memory>
#include <mutex>

namespace gatewaysim {
namespace charges {

Reply validatePromoCode(const RecordedRequest& request, const SeedData& seed, ChargesLedger& ledger);

namespace {
struct LedgerHolder {
    std::once_flag once;
    std::unique_ptr<ChargesLedger> ledger;
    ChargesLedger& get(const SeedData& seed) {
        std::call_once(once, [&] { ledger = std::make_unique<ChargesLedger>(seed); });
        return *ledger;
    }
};
} // namespace
} // namespace charges

void registerPromoAndNonCardCharges(RouteRegistry& registry) {
    auto holder = std::make_shared<charges::LedgerHolder>();
    registry.add("POST", "dodeduvo-api/api/merchant/promo/coupons/validate",
                 [holder](const RecordedRequest& request, const SeedData& seed) {
                     if (auto refusal = checkGatewayHeaders(request, seed)) return *refusal;
                     return charges::validatePromoCode(request, seed, holder->get(seed));
                 });
    using Method = Reply (*)(const nlohmann::json&, const SeedMerchant&, charges::ChargesLedger&);
    auto method = [holder](Method handle) {
        return [holder, handle](const ChargeRequest& charge) {
            if (!charge.merchant) return gatewayError(404, "Merchant not found");
            return handle(charge.body, *charge.merchant, holder->get(charge.seed));
        };
    };
    registerChargeMethod(registry, "MWALLET", method(&charges::chargeByWallet));
    registerChargeMethod(registry, "CashAccount", method(&charges::chargeByCashAccount));
    registerChargeMethod(registry, "CashOnDelivery", method(&charges::chargeByCashOnDelivery));
    registerChargeMethod(registry, "PayAtVorek", method(&charges::chargeAtOutlet));
    // An AVL transfer shares "PayUsingCC" with the card-number charge; the card charge keeps the rest.
    auto avl = method(&charges::chargeAvlTransfer);
    registerChargeMethod(registry, "PayUsingCC", [avl](const ChargeRequest& charge) {
        if (charges::isAvlTransfer(charge.body)) return avl(charge);
        if (auto card = cardCharge(charge.request, charge.body, charge.seed)) return *card;
        return gatewayError(400, "Card data missing");
    });
}

} // namespace gatewaysim
