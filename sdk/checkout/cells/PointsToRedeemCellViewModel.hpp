#pragma once
// The loyalty-points redemption row (its cell and conversions come with the input rows): what the
// table builder gives it and the two callbacks it reports through.
#include "platform/uikit/TextField.hpp"
#include "sdk/checkout/cells/CellTexts.hpp"
#include "sdk/merchant/PaymentMethods.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class PointsToRedeemCellViewModel : public RowViewModel {
public:
    PointsToRedeemCellViewModel(std::optional<std::string> numberOfPointsToRedeem,
                                std::optional<std::string> remainingPoints,
                                std::optional<platform::KeyboardType> keyBoardTypeRedeemPoints, std::optional<double> total,
                                std::shared_ptr<PaymentMethods> selectedPaymentMethod, std::optional<bool> shouldClear)
        : numberOfPointsToRedeem(std::move(numberOfPointsToRedeem)), remainingPoints(std::move(remainingPoints)),
          keyBoardTypeRedeemPoints(keyBoardTypeRedeemPoints), total(total), paymentMethod(std::move(selectedPaymentMethod)),
          shouldClear(shouldClear) {}

    std::optional<std::string> numberOfPointsToRedeem;
    std::optional<std::string> remainingPoints;
    std::optional<platform::KeyboardType> keyBoardTypeRedeemPoints;
    std::optional<double> total;
    std::shared_ptr<PaymentMethods> paymentMethod;
    std::function<void()> clearVoucher;
    std::optional<bool> shouldClear = false;
    std::function<void(double)> applyPointsDiscount;

    std::string cellIdentifier() const override { return "PointsToRedeemTableViewCell"; }
    std::string rowDescription() const override {
        return "total=" + defaultDecimalText(total.value_or(0.0)) + (shouldClear.value_or(false) ? " clear" : "");
    }
};

} // namespace vorek
