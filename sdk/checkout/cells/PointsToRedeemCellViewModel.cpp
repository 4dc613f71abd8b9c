/*
 * Converts between money and loyalty points for the redemption row, using a copy of the customer's
 * account taken in the constructor. Amounts of money go through exactPoints, which works on
 * decimal fractions, and fall back to binary arithmetic when it gives no result. pointsRedeemed
 * rounds up to whole points, and both texts shown to the customer build on it, so they agree with
 * the points the cell stores for the charge. The copy is not refreshed, so a changed balance needs
 * a new row model.
 */
#include "sdk/checkout/cells/PointsToRedeemCellViewModel.hpp"

#include "sdk/checkout/cells/DecimalText.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/DecimalAmount.hpp"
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
    // Without customer info the account stays absent, and the accessors below then answer with 0.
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
    // A balance of 1500 points worth 150 gives 150 / 1500 = 0.1 for one point.
    return money > 0 ? money / points() : 1.0;
}

double PointsToRedeemCellViewModel::minimumPoints() const {
    // Both an absent account and an absent minimum become "0", which sets no lower limit.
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

std::optional<DecimalAmount::Fraction> PointsToRedeemCellViewModel::exactPoints(double amount) const {
    // amount / (money / points) on the decimal values: amount x points / money. In binary the
    // ratio is no exact figure (0.07 / 0.01 is 7.000000000000001), and the ceiling a point too many.
    const double money = monetaryValue();
    // Without a money value one point counts as one unit of money, as in ratio(), so the amount
    // itself is the number of points. The negated test also catches a value that is not a number.
    if (!(money > 0)) return DecimalAmount(amount).over(DecimalAmount(1.0));
    // Multiplies before dividing, so no rounded ratio enters the result: 12.5 x 1500 / 150 is
    // exactly 125.
    return (DecimalAmount(amount) * DecimalAmount(points())).over(DecimalAmount(money));
}

double PointsToRedeemCellViewModel::getPointsValue(double amount) const {
    if (!(amount > 0)) return 0;
    // The fraction may be absent; the division by the ratio below then gives a close binary value
    // instead.
    if (auto exact = exactPoints(amount)) return exact->toDouble();
    return amount / ratio().value_or(1.0);
}

double PointsToRedeemCellViewModel::getMonetaryValue(double pointsCount) const {
    return pointsCount > 0 ? pointsCount * ratio().value_or(1.0) : 0;
}

double PointsToRedeemCellViewModel::pointsRedeemed(double amount) const {
    if (!(amount > 0)) return 0;
    // With 1500 points worth 150, an amount of 12.55 costs 125.5 points, and the ceiling makes
    // that 126.
    if (auto exact = exactPoints(amount)) return static_cast<double>(exact->ceiling());
    return LoyaltyInfo::wholePoints(getPointsValue(amount));
}

std::string PointsToRedeemCellViewModel::getMonetaryValueText(const std::string& amountText) const {
    const double amount = DecimalText::strict(amountText).value_or(0);
    // Text that does not read has become 0 above, so it ends here together with zero and negative
    // amounts.
    if (!(amount > 0)) return "0 pts";
    return DecimalText::fixed(pointsRedeemed(amount), 2) + " pts";
}

std::string PointsToRedeemCellViewModel::getRemainingPointsText(const std::optional<std::string>& enteredPoints) const {
    auto entered = DecimalText::strict(enteredPoints.value_or("0"));
    // An absent text counts as "0" and shows the full balance; only a text that is present but
    // unreadable gives the empty result.
    if (!entered) return "";
    // The balance after the charge: it redeems whole points, each worth the ratio. Its money
    // value is money x (points - redeemed) / points, rounded once, on the decimal values.
    const double redeemed = pointsRedeemed(*entered);
    const double pointsLeft = std::max(points() - redeemed, 0.0);
    // A binary estimate, kept only when the exact calculation below gives no figure.
    double left = monetaryValue() - getMonetaryValue(redeemed);
    if (monetaryValue() > 0) {
        // With 1500 points worth 150 and 126 redeemed, this is 150 x 1374 / 1500 = 137.4, which
        // comes back as 13740 hundredths and is shown as 137.40.
        const auto exact = (DecimalAmount(monetaryValue()) * (DecimalAmount(points()) - DecimalAmount(redeemed)))
                               .over(DecimalAmount(points()));
        if (const auto piastres = exact ? exact->piastres() : std::nullopt) left = static_cast<double>(*piastres) / 100.0;
    }
    return Localized::getString("remaining") + ", " + DecimalText::fixed(pointsLeft, 2) + " " +
           Localized::getString("points") + " = " + DecimalText::fixed(left, 2) + " " + currency().value_or(Currency::egp);
}

std::string PointsToRedeemCellViewModel::paymentMethodCode() const {
    return paymentMethod ? paymentMethod->code.value_or("") : "";
}

} // namespace vorek
