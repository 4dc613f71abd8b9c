#include "sdk/checkout/cells/PointsToRedeemCellViewModel.hpp"

#include "sdk/checkout/cells/DecimalText.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"

#include <algorithm>

namespace vorek {

PointsToRedeemCellViewModel::PointsToRedeemCellViewModel(std::optional<std::string> numberOfPointsToRedeem,
                                                         std::optional<std::string> remainingPoints,
                                                         std::optional<platform::KeyboardType> keyBoardTypeRedeemPoints,
                                                         std::optional<double> total,
                                                         std::shared_ptr<PaymentMethods> selectedPaymentMethod,
                                                         std::optional<bool> shouldClear)
    : numberOfPointsToRedeem(std::move(numberOfPointsToRedeem)), remainingPoints(std::move(remainingPoints)),
      keyBoardTypeRedeemPoints(keyBoardTypeRedeemPoints), total(total), paymentMethod(std::move(selectedPaymentMethod)),
      shouldClear(shouldClear) {
    if (auto info = LoyaltyInfo::shared()->customerInfo()) loyaltyAccount_ = info->getLoyaltyAccount();
}

double PointsToRedeemCellViewModel::points() const {
    return loyaltyAccount_ ? loyaltyAccount_->balance.value_or(0) : 0;
}

double PointsToRedeemCellViewModel::monetaryValue() const {
    if (!loyaltyAccount_ || !loyaltyAccount_->monetaryValue) return 0;
    return DecimalText::lenient(*loyaltyAccount_->monetaryValue);
}

std::optional<double> PointsToRedeemCellViewModel::ratio() const {
    const double money = monetaryValue();
    return money > 0 ? money / points() : 1.0;
}

double PointsToRedeemCellViewModel::minimumPoints() const {
    const std::string text = loyaltyAccount_ ? loyaltyAccount_->minRedemptionPoints.value_or("0") : "0";
    return DecimalText::strict(text).value_or(0);
}

std::optional<std::string> PointsToRedeemCellViewModel::currency() const {
    return VorekSDKConfigurationManager::shared()->currency;
}

std::string PointsToRedeemCellViewModel::cellIdentifier() const { return "PointsToRedeemTableViewCell"; }

std::string PointsToRedeemCellViewModel::rowDescription() const {
    return "total=" + (total ? DecimalText::fixed(*total, 2) : std::string("none")) + " method=\"" +
           paymentMethodCode() + "\" shouldClear=" + (shouldClear.value_or(false) ? "true" : "false");
}

double PointsToRedeemCellViewModel::getPointsValue(double amount) const {
    return amount > 0 ? amount / ratio().value_or(1.0) : 0;
}

double PointsToRedeemCellViewModel::getMonetaryValue(double pointsCount) const {
    return pointsCount > 0 ? pointsCount * ratio().value_or(1.0) : 0;
}

double PointsToRedeemCellViewModel::pointsRedeemed(double amount) const {
    return LoyaltyInfo::wholePoints(getPointsValue(amount));
}

std::string PointsToRedeemCellViewModel::getMonetaryValueText(const std::string& amountText) const {
    const double amount = DecimalText::strict(amountText).value_or(0);
    if (!(amount > 0)) return "0 pts";
    return DecimalText::fixed(pointsRedeemed(amount), 2) + " pts";
}

std::string PointsToRedeemCellViewModel::getRemainingPointsText(const std::optional<std::string>& enteredPoints) const {
    auto entered = DecimalText::strict(enteredPoints.value_or("0"));
    if (!entered) return "";
    // The balance after the charge: it redeems whole points, each worth the ratio.
    const double redeemed = pointsRedeemed(*entered);
    const double pointsLeft = std::max(points() - redeemed, 0.0);
    const double left = monetaryValue() - getMonetaryValue(redeemed);
    return Localized::getString("remaining") + ", " + DecimalText::fixed(pointsLeft, 2) + " " +
           Localized::getString("points") + " = " + DecimalText::fixed(left, 2) + " " + currency().value_or(Currency::egp);
}

std::string PointsToRedeemCellViewModel::paymentMethodCode() const {
    return paymentMethod ? paymentMethod->code.value_or("") : "";
}

} // namespace vorek
