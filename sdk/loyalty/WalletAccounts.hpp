#pragma once
// One of the customer's wallet accounts (loyalty points "LYA", cash "SDA", ...), as the gateway
// sends it and as charge and purchase bodies send it back.
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace vorek {

/// A customer's wallet account; every field as the gateway sent it.
struct WalletAccounts {
    std::optional<std::string> accountTypeCode;
    std::optional<std::string> accountId;
    std::optional<std::string> accountNumber;
    /// Held and sent back unchanged, never interpreted.
    std::optional<std::string> accountNumberEncrypted;
    std::optional<std::string> accountAlias;
    std::optional<std::string> currencyCode;
    std::optional<bool> enabled;
    /// Points for the loyalty account, money for the cash account.
    std::optional<double> balance;
    std::optional<std::string> accountStatusCode;
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    std::optional<bool> selected;
    std::optional<bool> enable;
    /// Money value of the whole points balance, a number written as text.
    std::optional<std::string> monetaryValue;
    /// Least number of points that may be redeemed, a number written as text.
    std::optional<std::string> minRedemptionPoints;
};

void to_json(platform::Json& j, const WalletAccounts& v);
void from_json(const platform::Json& j, WalletAccounts& v);

} // namespace vorek
