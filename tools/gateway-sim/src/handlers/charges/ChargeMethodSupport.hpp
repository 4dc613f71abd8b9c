#pragma once
// Shared checks and replies of the wallet, cash-account, cash-on-delivery, pay-at-outlet, AVL
// and coupon charge methods, and the per-simulator ledger of cash balances and spent coupons.
#include "tools/gateway-sim/src/SeedData.hpp"
#include "tools/gateway-sim/src/SimTypes.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gatewaysim::charges {

/// A coupon the gateway knows, from the seed's "coupons" section.
struct SeedCoupon {
    std::string code;
    std::string merchantCode;
    double percent = 0;
    double amount = 0;
    std::string giftDescription;
    bool singleUse = false;
};

/// What charges change in one simulator: cash-account balances and single-use coupons spent.
class ChargesLedger {
  public:
    explicit ChargesLedger(const SeedData& seed);

    std::optional<SeedCoupon> coupon(const std::string& merchantCode, const std::string& code) const;
    bool isSpent(const std::string& code) const;
    /// Marks the coupon spent; false when it already was (another charge took it first).
    bool spend(const std::string& code);
    /// Gives back a coupon whose charge failed after it was spent.
    void release(const std::string& code);

    /// The balance of a seeded cash account, by account number.
    std::optional<double> balance(const std::string& accountNumber) const;
    /// The customer profile id that owns a seeded cash account ("" when the account is unknown).
    std::string owner(const std::string& accountNumber) const;
    /// Takes `amount` off the account; false (and nothing taken) when it holds less.
    bool debit(const std::string& accountNumber, double amount);
    /// Gives back what a debit took for a charge that then failed.
    void credit(const std::string& accountNumber, double amount);
    /// The balances and coupons back as the seed has them.
    void restore(const SeedData& seed);

  private:
    mutable std::mutex mutex_;
    std::vector<SeedCoupon> coupons_;
    std::set<std::string> spent_;
    std::map<std::string, double> balances_;
    std::map<std::string, std::string> owners_;
};

/// A text member, or "" when absent; other JSON types as written.
std::string text(const nlohmann::json& j, const char* key);
/// The first of `keys` that the body lacks (or holds as null).
std::optional<std::string> missingField(const nlohmann::json& body, const std::vector<const char*>& keys);
/// Whether the body's "signature" is the SHA-256 of merchant code, reference, profile id, method,
/// amount and then `extraPieces`, closed by the merchant's secure key.
bool signatureMatches(const nlohmann::json& body, const SeedMerchant& merchant, const std::string& method,
                      const std::vector<std::string>& extraPieces = {});
/// A charge the gateway declines: HTTP 200 with its own status code, as the gateway answers.
Reply declined(int statusCode, const std::string& description);
/// The common successful charge reply, with a fresh reference number (its amounts are the
/// pricing's, ChargePricing.hpp).
nlohmann::json successReply(const nlohmann::json& body, const std::string& method);

/// The discount a coupon gives on an amount.
double discountFor(const SeedCoupon& coupon, double amount);

} // namespace gatewaysim::charges
