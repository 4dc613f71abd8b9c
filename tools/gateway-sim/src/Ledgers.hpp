#pragma once
// What charges change in one simulator: the cash accounts and spent coupons, and the loyalty
// accounts. Every route that charges or shows a balance shares the one set its simulator made,
// so that a charge moves the balance the next profile look-up shows.
#include "tools/gateway-sim/src/SeedData.hpp"
#include "tools/gateway-sim/src/handlers/charges/ChargeMethodSupport.hpp"
#include "tools/gateway-sim/src/loyalty/LoyaltyLedger.hpp"

#include <memory>
#include <mutex>

namespace gatewaysim {

class Ledgers {
  public:
    /// The cash accounts and coupons, read from the seed on first use.
    charges::ChargesLedger& charges(const SeedData& seed);
    /// The loyalty accounts (loaded from the seed by the ledger itself).
    const std::shared_ptr<LoyaltyLedger>& loyalty() const { return loyalty_; }
    /// Every balance, coupon and loyalty account back as the seed has it (between test runs).
    void restore(const SeedData& seed);

  private:
    std::once_flag once_;
    std::unique_ptr<charges::ChargesLedger> charges_;
    std::shared_ptr<LoyaltyLedger> loyalty_ = std::make_shared<LoyaltyLedger>();
};

} // namespace gatewaysim
