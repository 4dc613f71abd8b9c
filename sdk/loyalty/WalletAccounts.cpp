/*
 * Copies a wallet account between its struct and JSON, one key per field, without interpreting or
 * checking any value. Because accounts are also sent back to the gateway, a field missing from
 * either function would be lost on the way through.
 */
#include "sdk/loyalty/WalletAccounts.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {
using platform::coding::optional;
using platform::coding::putOptional;

// Replaces j with a new object first, so keys from an earlier use do not survive.
void to_json(platform::Json& j, const WalletAccounts& v) {
    j = platform::Json::object();
    putOptional(j, "accountTypeCode", v.accountTypeCode);
    putOptional(j, "accountId", v.accountId);
    putOptional(j, "accountNumber", v.accountNumber);
    putOptional(j, "accountNumberEncrypted", v.accountNumberEncrypted);
    putOptional(j, "accountAlias", v.accountAlias);
    putOptional(j, "currencyCode", v.currencyCode);
    putOptional(j, "enabled", v.enabled);
    putOptional(j, "balance", v.balance);
    putOptional(j, "accountStatusCode", v.accountStatusCode);
    putOptional(j, "id", v.id);
    putOptional(j, "name", v.name);
    putOptional(j, "selected", v.selected);
    // A separate key from "enabled" above, with its own field; merging the two would change what
    // is sent back.
    putOptional(j, "enable", v.enable);
    putOptional(j, "monetaryValue", v.monetaryValue);
    putOptional(j, "minRedemptionPoints", v.minRedemptionPoints);
}
void from_json(const platform::Json& j, WalletAccounts& v) {
    optional(j, "accountTypeCode", v.accountTypeCode);
    optional(j, "accountId", v.accountId);
    optional(j, "accountNumber", v.accountNumber);
    optional(j, "accountNumberEncrypted", v.accountNumberEncrypted);
    optional(j, "accountAlias", v.accountAlias);
    optional(j, "currencyCode", v.currencyCode);
    optional(j, "enabled", v.enabled);
    optional(j, "balance", v.balance);
    optional(j, "accountStatusCode", v.accountStatusCode);
    optional(j, "id", v.id);
    optional(j, "name", v.name);
    optional(j, "selected", v.selected);
    optional(j, "enable", v.enable);
    // Stays text, unlike the numeric balance, so the gateway's own formatting is preserved.
    optional(j, "monetaryValue", v.monetaryValue);
    optional(j, "minRedemptionPoints", v.minRedemptionPoints);
}

} // namespace vorek
