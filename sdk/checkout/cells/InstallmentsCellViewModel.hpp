#pragma once
// The bank installment plans of a card payment, as a strip of plan tiles.
#include "sdk/checkout/cells/CellTexts.hpp"
#include "sdk/installments/InstallmentPlansData.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class InstallmentsCellViewModel : public RowViewModel {
public:
    InstallmentsCellViewModel(std::optional<std::vector<std::shared_ptr<InstallmentPlansData>>> installmentPlans,
                              std::optional<double> totalAmount)
        : installmentPlans(std::move(installmentPlans)), totalAmount(totalAmount) {}

    std::optional<std::vector<std::shared_ptr<InstallmentPlansData>>> installmentPlans;
    std::optional<double> totalAmount;
    std::function<void(const InstallmentPlans&)> didSelectInstallmentPlan;

    std::string cellIdentifier() const override { return "InstallmentsTableViewCell"; }
    std::string rowDescription() const override {
        return "plans=" + std::to_string(installmentPlans ? installmentPlans->size() : 0) +
               " total=" + defaultDecimalText(totalAmount.value_or(0.0));
    }
};

} // namespace vorek
