// Registers promo-code validation and the non-card charge methods. They share one ledger per
// simulator, made from the seed on the first request.
#include "tools/gateway-sim/src/RouteRegistry.hpp"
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
                     return charges::validatePromoCode(request, seed, holder->get(seed));
                 });
}

} // namespace gatewaysim
