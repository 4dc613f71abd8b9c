#pragma once
// The loyalty-points redemption row: the customer's loyalty account as it was when the row was
// built, the order total and the chosen method, and the conversions between money and points that
// the cell shows while the customer types and checks when editing ends.
#include "platform/uikit/TextField.hpp"
#include "sdk/core/DecimalAmount.hpp"
#include "sdk/loyalty/WalletAccounts.hpp"
#include "sdk/merchant/PaymentMethods.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class PointsToRedeemCellViewModel : public RowViewModel {
public:
    /// Copies the customer's loyalty account from the loyalty service, once.
    PointsToRedeemCellViewModel(std::optional<std::string> numberOfPointsToRedeem,
                                std::optional<std::string> remainingPoints,
                                std::optional<platform::KeyboardType> keyBoardTypeRedeemPoints, std::optional<double> total,
                                std::shared_ptr<PaymentMethods> selectedPaymentMethod, std::optional<bool> shouldClear);

    /// The last accepted amount as text (a money amount, despite the name).
    std::optional<std::string> numberOfPointsToRedeem;
    std::optional<std::string> remainingPoints;
    std::optional<platform::KeyboardType> keyBoardTypeRedeemPoints;
    /// The order total in money, before any discount.
    std::optional<double> total;
    std::shared_ptr<PaymentMethods> paymentMethod;
    /// Called after an amount is accepted: points and a voucher are not used together.
    std::function<void()> clearVoucher;
    /// True asks the cell to show a cleared field.
    std::optional<bool> shouldClear = false;
    /// Shared by the rows built for one choice of payment method: set once the customer was told
    /// that the balance is too small, so that a rebuild of the table does not tell it again.
    std::shared_ptr<bool> balanceWarningShown;
    /// The accepted money amount; 0 when the cell clears the field.
    std::function<void(double)> applyPointsDiscount;
    /// Called when the cell refuses the customer's entry: an ended edit that fails a check (the
    /// minimum, the total), or an edit in which a change worth more than the balance was refused.
    std::function<void()> entryRefused;

    /// The account's points balance; 0 without an account or balance.
    virtual double points() const;
    /// The money value of the whole balance (read leniently); 0 without one.
    virtual double monetaryValue() const;
    /// The money value of one point; 1.0 when the balance is worth nothing.
    virtual std::optional<double> ratio() const;
    /// The least number of points a redemption takes (read strictly); 0 when it does not read.
    virtual double minimumPoints() const;
    /// The run's currency, if set.
    virtual std::optional<std::string> currency() const;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;

    /// Points that `amount` of money costs, on the decimal values (amount x points / money value);
    /// 0 for an amount of 0 or less.
    virtual double getPointsValue(double amount) const;
    /// Money that `points` are worth; 0 for 0 points or less.
    virtual double getMonetaryValue(double points) const;
    /// The points a charge redeems for `amount` of money: its points value rounded up to whole
    /// points, as the charge sends them; 0 for an amount of 0 or less.
    double pointsRedeemed(double amount) const;
    /// "126.00 pts": the points a charge redeems for a typed amount (12.5 at 0.1 a point costs
    /// 125 points, 12.55 costs 126); "0 pts" when it is no positive number.
    virtual std::string getMonetaryValueText(const std::string& amountText) const;
    /// "<remaining>, 1500.00 <points> = 150.00 EGP": the balance left once a charge has redeemed
    /// the points for `enteredPoints` (a money amount), in points and in money; empty when the
    /// text is no number.
    virtual std::string getRemainingPointsText(const std::optional<std::string>& enteredPoints) const;

    /// The code of the chosen payment method, empty without one.
    std::string paymentMethodCode() const;

private:
    /// `amount`'s points as an exact fraction; none when the figures do not fit the arithmetic.
    std::optional<DecimalAmount::Fraction> exactPoints(double amount) const;

    std::optional<WalletAccounts> loyaltyAccount_;
};

} // namespace vorek
