#pragma once
// The simulator's loyalty accounts: profiles, points and cash balances, points and voucher
// histories, the program's voucher offers. One ledger per simulator; purchases and loyalty
// charges change it, so it is guarded for the server's threads.
#include "tools/gateway-sim/src/SeedData.hpp"
#include "tools/gateway-sim/src/SimTypes.hpp"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace gatewaysim {

class LoyaltyLedger {
public:
    struct Customer {
        std::string token;
        std::string mobile;
        std::string merchantCode;
        nlohmann::json profile;
        double points = 0;
        std::optional<double> cash;
        std::string minRedemptionPoints;
        nlohmann::json pointsHistory = nlohmann::json::array();   // newest first
        nlohmann::json vouchersHistory = nlohmann::json::array(); // newest first
    };

    /// The customer whose bearer token `request` carries, or none.
    std::optional<Customer> customerFor(const RecordedRequest& request, const SeedData& seed);
    /// The profile body of the auth-data endpoint.
    nlohmann::json profileBody(const Customer& customer);
    /// One page of the points history (`size` entries from `page * size`).
    nlohmann::json pointsPage(const Customer& customer, long page, long size);
    nlohmann::json vouchersPage(const Customer& customer, long page, long size);
    nlohmann::json programVouchers(const SeedData& seed);

    /// Buys the offer for the customer: a reply body, or a gateway error reply.
    Reply buyVoucher(const Customer& customer, const nlohmann::json& body, const SeedData& seed);
    /// Debits `points` for a loyalty charge; false (nothing changed) when the balance is short.
    bool debitForCharge(const std::string& token, double points, double amount, const std::string& reference);
    /// Money value of one point.
    double pointValue(const SeedData& seed);
    /// The current points balance of the customer with that token (tests and charges).
    std::optional<double> pointsOf(const std::string& token, const SeedData& seed);

    /// Every account back as the seed has it: read again on next use.
    void restore();

private:
    void loadLocked(const SeedData& seed);
    Customer* findLocked(const std::string& token);
    nlohmann::json walletAccounts(const Customer& customer) const;

    /// What a ledger just made holds (until `loadLocked` reads the seed), and `restore` again.
    static constexpr double kUnloadedPointValue = 0.05;
    static constexpr long kFirstCoupon = 70001;

    std::mutex mutex_;
    bool loaded_ = false;
    double pointValue_ = kUnloadedPointValue;
    std::vector<Customer> customers_;
    nlohmann::json offers_ = nlohmann::json::array();
    long nextCoupon_ = kFirstCoupon;
};

/// The gateway's refusal of a loyalty request without the common JSON and language headers.
std::optional<Reply> loyaltyHeaderRefusal(const RecordedRequest& request);

} // namespace gatewaysim
