/*
 * Supplies the total points row with the customer's balance and its worth in money. Both are
 * looked up in the shared loyalty info at each read, so the row holds no copy and follows a change
 * of customer data the next time it is read. Two formatters turn the optional values into texts,
 * with zero standing in for a missing one.
 */
#include "sdk/loyalty/screens/TotalPointsCellViewModel.hpp"

#include "sdk/core/Constants.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/loyalty/screens/TotalPointsTableViewCell.hpp"

namespace vorek {
namespace {
// Empty both when there is no customer info and when the customer has no loyalty account; callers
// cannot tell the two apart.
std::optional<WalletAccounts> cachedLoyaltyAccount() {
    auto profile = LoyaltyInfo::shared()->customerInfo();
    return profile ? profile->getLoyaltyAccount() : std::nullopt;
}
} // namespace

std::optional<double> TotalPointsCellViewModel::totalPoints() const {
    auto account = cachedLoyaltyAccount();
    return account ? account->balance : std::nullopt;
}

std::optional<std::string> TotalPointsCellViewModel::monetaryValue() const {
    auto account = cachedLoyaltyAccount();
    return account ? account->monetaryValue : std::nullopt;
}

std::string TotalPointsCellViewModel::currency() const {
    return VorekSDKConfigurationManager::shared()->currency.value_or(Currency::egp);
}

std::string TotalPointsCellViewModel::totalPointsTitle() const { return Localized::getString("totalPointsTitle"); }

std::string TotalPointsCellViewModel::totalPointsDescription() const {
    return Localized::getString("totalPointsDescription");
}

std::string TotalPointsCellViewModel::cellIdentifier() const {
    return vorek::cellIdentifier<TotalPointsTableViewCell>();
}

std::string TotalPointsCellViewModel::rowDescription() const {
    return "points=\"" + pointsText(totalPoints()) + "\" money=\"" + moneyText(monetaryValue(), currency()) + "\"";
}

std::string TotalPointsCellViewModel::pointsText(std::optional<double> points) {
    // Shows whole points only. Missing points and a number that toInt() cannot convert both give
    // "0".
    return std::to_string(points ? toInt(*points).value_or(0) : 0);
}

std::string TotalPointsCellViewModel::moneyText(const std::optional<std::string>& value, const std::string& currency) {
    // The amount is already a text and is not reformatted: "15.5" with EGP gives "15.5 EGP", a
    // missing one "0 EGP".
    return value.value_or("0") + " " + currency;
}

} // namespace vorek
