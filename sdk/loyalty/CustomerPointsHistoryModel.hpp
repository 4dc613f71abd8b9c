#pragma once
// One page of the customer's points history: its transactions with their status and branch.
#include "platform/foundation/Json.hpp"
#include "sdk/loyalty/HistoryItemProtocol.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// The kind or state of a points transaction.
struct TransactionStatus {
    std::optional<std::int64_t> id;
    std::optional<std::string> code;
    std::optional<std::string> nameAr;
    std::optional<std::string> nameEn;
};

/// The branch where a points transaction took place.
struct Branch {
    std::optional<std::string> code;
    std::optional<std::string> nameAr;
    std::optional<std::string> nameEn;
};

/// One points transaction.
struct LoyaltyTransactionModels {
    std::optional<std::int64_t> id;
    std::optional<TransactionStatus> transactionStatus;
    /// Milliseconds since 1970-01-01 UTC.
    std::optional<std::int64_t> transactionDate;
    std::optional<double> amount;
    std::optional<double> points;
    std::optional<std::int64_t> expiryDate;
    std::optional<std::int64_t> readyToUseDate;
    std::optional<std::int64_t> redemptionDate;
    std::optional<Branch> branch;
};

/// One page of the points history.
struct CustomerPointsHistoryModel : HistoryItemProtocol {
    std::optional<std::vector<LoyaltyTransactionModels>> loyaltyTransactionModels;
    /// Transactions over all pages, not on this page.
    std::optional<std::int64_t> resultCount;
};

void to_json(platform::Json& j, const TransactionStatus& v);
void from_json(const platform::Json& j, TransactionStatus& v);
void to_json(platform::Json& j, const Branch& v);
void from_json(const platform::Json& j, Branch& v);
void to_json(platform::Json& j, const LoyaltyTransactionModels& v);
void from_json(const platform::Json& j, LoyaltyTransactionModels& v);
void to_json(platform::Json& j, const CustomerPointsHistoryModel& v);
void from_json(const platform::Json& j, CustomerPointsHistoryModel& v);

} // namespace vorek
