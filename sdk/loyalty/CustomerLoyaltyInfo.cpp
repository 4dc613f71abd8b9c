/*
 * Converts a customer's loyalty profile to and from JSON and picks single wallet accounts out of
 * it by type code. Both account getters hand their code to `firstAccount`, which searches
 * `walletAccounts` afresh on each call, so their answers follow whatever that list holds at the
 * time. They return copies: changing a returned account leaves the profile as it was. The two
 * converters use the same key strings, so a key has to be renamed in both for a profile to read
 * back what it wrote.
 */
#include "sdk/loyalty/CustomerLoyaltyInfo.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {
using platform::coding::optional;
using platform::coding::putOptional;

namespace {
// The codes are compared exactly and with case, so an account typed "lya" is not found as "LYA".
const std::string kLoyaltyAccountType = "LYA";
const std::string kCashAccountType = "SDA";
} // namespace

std::optional<WalletAccounts> CustomerLoyaltyInfo::getLoyaltyAccount() const {
    return firstAccount(kLoyaltyAccountType);
}

std::optional<WalletAccounts> CustomerLoyaltyInfo::getCashAccount() const {
    return firstAccount(kCashAccountType);
}

// Scans in list order and stops at the first match. With type codes absent, "SDA", "LYA", "LYA", a
// search for "LYA" returns the third account. An absent list, an empty one and one without a match
// all give nullopt, so the caller cannot tell them apart.
std::optional<WalletAccounts> CustomerLoyaltyInfo::firstAccount(const std::string& typeCode) const {
    if (!walletAccounts) return std::nullopt;
    for (const auto& account : *walletAccounts) {
        // The code is tested for presence before it is dereferenced; an account without one is
        // passed over.
        if (account.accountTypeCode && *account.accountTypeCode == typeCode) return account;
    }
    return std::nullopt;
}

void to_json(platform::Json& j, const CustomerLoyaltyInfo& v) {
    j = platform::Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "customerName", v.customerName);
    putOptional(j, "totalOrdersCount", v.totalOrdersCount);
    putOptional(j, "totalOrdersAmt", v.totalOrdersAmt);
    putOptional(j, "creditCardEnabled", v.creditCardEnabled);
    putOptional(j, "birthDate", v.birthDate);
    putOptional(j, "walletAccounts", v.walletAccounts);
    putOptional(j, "customerTypeCode", v.customerTypeCode);
    putOptional(j, "gender", v.gender);
    putOptional(j, "notificationsPreferredLang", v.notificationsPreferredLang);
    putOptional(j, "token", v.token);
    putOptional(j, "statusCode", v.statusCode);
    putOptional(j, "statusLabel", v.statusLabel);
    putOptional(j, "generatedInvitationCode", v.generatedInvitationCode);
    putOptional(j, "customerAddresses", v.customerAddresses);
    putOptional(j, "cif", v.cif);
    putOptional(j, "userName", v.userName);
    putOptional(j, "mobileNumber", v.mobileNumber);
    putOptional(j, "email", v.email);
    putOptional(j, "merchantAccountNumber", v.merchantAccountNumber);
    putOptional(j, "userType", v.userType);
}

// Unlike `to_json`, this does not reset its target first, so what a field holds after a missing
// key is up to `optional`.
void from_json(const platform::Json& j, CustomerLoyaltyInfo& v) {
    optional(j, "id", v.id);
    optional(j, "customerName", v.customerName);
    optional(j, "totalOrdersCount", v.totalOrdersCount);
    optional(j, "totalOrdersAmt", v.totalOrdersAmt);
    optional(j, "creditCardEnabled", v.creditCardEnabled);
    optional(j, "birthDate", v.birthDate);
    optional(j, "walletAccounts", v.walletAccounts);
    optional(j, "customerTypeCode", v.customerTypeCode);
    optional(j, "gender", v.gender);
    optional(j, "notificationsPreferredLang", v.notificationsPreferredLang);
    optional(j, "token", v.token);
    optional(j, "statusCode", v.statusCode);
    optional(j, "statusLabel", v.statusLabel);
    optional(j, "generatedInvitationCode", v.generatedInvitationCode);
    optional(j, "customerAddresses", v.customerAddresses);
    optional(j, "cif", v.cif);
    optional(j, "userName", v.userName);
    optional(j, "mobileNumber", v.mobileNumber);
    optional(j, "email", v.email);
    optional(j, "merchantAccountNumber", v.merchantAccountNumber);
    optional(j, "userType", v.userType);
}

} // namespace vorek
