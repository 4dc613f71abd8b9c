#pragma once
// The ValU tenure plans offered to the verified customer, as a strip of plan tiles.
#include "sdk/checkout/cells/CellTexts.hpp"
#include "sdk/installments/valUInstallmentsPlans.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace vorek {

class valUInstallmentsCellViewModel : public RowViewModel {
public:
    valUInstallmentsCellViewModel(std::optional<std::vector<TenureList>> installmentPlans, std::optional<double> totalAmount)
        : installmentPlans(std::move(installmentPlans)), totalAmount(totalAmount) {}

    std::optional<std::vector<TenureList>> installmentPlans;
    std::optional<double> totalAmount;
    std::function<void(const TenureList&)> didSelectInstallmentPlan;

    std::string cellIdentifier() const override { return "valUInstallmentsTableViewCell"; }
    std::string rowDescription() const override {
        return "plans=" + std::to_string(installmentPlans ? installmentPlans->size() : 0) +
               " total=" + defaultDecimalText(totalAmount.value_or(0.0));
    }
};

} // namespace vorek
