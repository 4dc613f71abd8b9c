#pragma once
// The signed-in customer's loyalty profile, with the wallet accounts the checkout works with.
#include "platform/foundation/Json.hpp"
#include "sdk/loyalty/WalletAccounts.hpp"
#include "sdk/core/AddressList.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// The customer's loyalty profile as the gateway returns it; only `walletAccounts` is read.
struct CustomerLoyaltyInfo {
    std::optional<std::int64_t> id;
    std::optional<std::string> customerName;
    std::optional<std::int64_t> totalOrdersCount;
    std::optional<double> totalOrdersAmt;
    std::optional<bool> creditCardEnabled;
    std::optional<std::string> birthDate;
    std::optional<std::vector<WalletAccounts>> walletAccounts;
    std::optional<std::string> customerTypeCode;
    std::optional<std::string> gender;
    std::optional<std::string> notificationsPreferredLang;
    std::optional<std::string> token;
    std::optional<std::string> statusCode;
    std::optional<std::string> statusLabel;
    std::optional<std::string> generatedInvitationCode;
    std::optional<std::vector<std::shared_ptr<AddressList>>> customerAddresses;
    std::optional<std::string> cif;
    std::optional<std::string> userName;
    std::optional<std::string> mobileNumber;
    std::optional<std::string> email;
    std::optional<std::string> merchantAccountNumber;
    std::optional<std::string> userType;

    /// The loyalty-points account: the first account of type "LYA".
    std::optional<WalletAccounts> getLoyaltyAccount() const;
    /// The cash account: the first account of type "SDA".
    std::optional<WalletAccounts> getCashAccount() const;

private:
    std::optional<WalletAccounts> firstAccount(const std::string& typeCode) const;
};

void to_json(platform::Json& j, const CustomerLoyaltyInfo& v);
void from_json(const platform::Json& j, CustomerLoyaltyInfo& v);

} // namespace vorek
