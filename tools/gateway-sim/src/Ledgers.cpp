#include "tools/gateway-sim/src/Ledgers.hpp"

namespace gatewaysim {

charges::ChargesLedger& Ledgers::charges(const SeedData& seed) {
    std::call_once(once_, [&] { charges_ = std::make_unique<charges::ChargesLedger>(seed); });
    return *charges_;
}

} // namespace gatewaysim
