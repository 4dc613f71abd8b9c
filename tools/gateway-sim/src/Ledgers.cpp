/*
 * Builds the charges ledger once, on first use under a once-flag, and restores it together with
 * the loyalty ledger.
 */
#include "tools/gateway-sim/src/Ledgers.hpp"

namespace gatewaysim {

charges::ChargesLedger& Ledgers::charges(const SeedData& seed) {
    std::call_once(once_, [&] { charges_ = std::make_unique<charges::ChargesLedger>(seed); });
    return *charges_;
}

void Ledgers::restore(const SeedData& seed) {
    charges(seed).restore(seed);
    loyalty_->restore();
}

} // namespace gatewaysim
