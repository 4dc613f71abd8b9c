#pragma once
// One tile of the bank installment strip: a plan with its monthly amount and interest, or the
// choice of paying the whole amount at once. The texts are computed when read.
#include "platform/uikit/Color.hpp"
#include "sdk/installments/InstallmentPlansData.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

class InstallmentsCollectionCellViewModel : public RowViewModel {
public:
    InstallmentsCollectionCellViewModel(std::optional<InstallmentPlans> installmentPlan,
                                        std::optional<InstallmentPlans> selectedPlan, std::optional<double> totalAmount,
                                        bool isPayFullAmount);

    std::optional<InstallmentPlans> installmentPlan;
    /// The plan the row had chosen when it made this tile.
    std::optional<InstallmentPlans> selectedPlan;
    bool isPayFullAmount = false;
    std::optional<double> totalAmount;
    /// Computed once, at construction.
    std::optional<double> perMonthInstallment;
    std::function<void(const InstallmentPlans&)> didSelectInstallmentPlan;

    /// "12 Months", or the localised full-amount text.
    virtual std::string duration() const;
    /// "91.67 EGP": the monthly amount, or the whole amount for the full-amount tile.
    virtual std::string price() const;
    /// "10.0% Interest" (the plan's yearly rate); empty for the full-amount tile.
    virtual std::string interest() const;
    /// Plans are the same plan when their ids are equal, a missing id counting as -1.
    virtual bool isPlanSelected() const;
    virtual platform::Color borderColor() const;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
    /// Simple interest at the plan's yearly rate over its months, spread evenly; 0 when the plan,
    /// its months, its rate or the amount is missing.
    virtual double getPerMonthInstallment(const std::optional<InstallmentPlans>& plan,
                                          std::optional<double> totalAmount) const;
    /// Tells the row this tile's plan; a tile without a plan does nothing.
    virtual void updateSelectedPaymentMethod();
};

} // namespace vorek
