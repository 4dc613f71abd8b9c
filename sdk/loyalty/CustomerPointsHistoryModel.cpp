/*
 * Maps a page of points history, with its nested records, to and from JSON. The page converter
 * reaches each transaction through the vector, and each transaction reaches its status and branch
 * through their own converters, so a change to an inner record changes the JSON of the whole page.
 * Every writer starts from a fresh object and every reader fills the record it is given. Key
 * strings are paired between writer and reader and must change together.
 */
#include "sdk/loyalty/CustomerPointsHistoryModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {
using platform::coding::optional;
using platform::coding::putOptional;

void to_json(platform::Json& j, const TransactionStatus& v) {
    j = platform::Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "code", v.code);
    putOptional(j, "nameAr", v.nameAr);
    putOptional(j, "nameEn", v.nameEn);
}
// Both language names are carried side by side; no language is chosen here.
void from_json(const platform::Json& j, TransactionStatus& v) {
    optional(j, "id", v.id);
    optional(j, "code", v.code);
    optional(j, "nameAr", v.nameAr);
    optional(j, "nameEn", v.nameEn);
}

void to_json(platform::Json& j, const Branch& v) {
    j = platform::Json::object();
    putOptional(j, "code", v.code);
    putOptional(j, "nameAr", v.nameAr);
    putOptional(j, "nameEn", v.nameEn);
}
void from_json(const platform::Json& j, Branch& v) {
    optional(j, "code", v.code);
    optional(j, "nameAr", v.nameAr);
    optional(j, "nameEn", v.nameEn);
}

// The dates pass as plain integers, with no conversion or time zone applied, and the status and
// branch become nested objects rather than bare codes.
void to_json(platform::Json& j, const LoyaltyTransactionModels& v) {
    j = platform::Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "transactionStatus", v.transactionStatus);
    putOptional(j, "transactionDate", v.transactionDate);
    putOptional(j, "amount", v.amount);
    putOptional(j, "points", v.points);
    putOptional(j, "expiryDate", v.expiryDate);
    putOptional(j, "readyToUseDate", v.readyToUseDate);
    putOptional(j, "redemptionDate", v.redemptionDate);
    putOptional(j, "branch", v.branch);
}
void from_json(const platform::Json& j, LoyaltyTransactionModels& v) {
    optional(j, "id", v.id);
    optional(j, "transactionStatus", v.transactionStatus);
    optional(j, "transactionDate", v.transactionDate);
    optional(j, "amount", v.amount);
    optional(j, "points", v.points);
    optional(j, "expiryDate", v.expiryDate);
    optional(j, "readyToUseDate", v.readyToUseDate);
    optional(j, "redemptionDate", v.redemptionDate);
    optional(j, "branch", v.branch);
}

// `resultCount` is written as stored and not computed from the list: a page of 10 transactions out
// of 45 keeps 45 beside its 10 entries.
void to_json(platform::Json& j, const CustomerPointsHistoryModel& v) {
    j = platform::Json::object();
    putOptional(j, "loyaltyTransactionModels", v.loyaltyTransactionModels);
    putOptional(j, "resultCount", v.resultCount);
}
void from_json(const platform::Json& j, CustomerPointsHistoryModel& v) {
    optional(j, "loyaltyTransactionModels", v.loyaltyTransactionModels);
    optional(j, "resultCount", v.resultCount);
}

} // namespace vorek
