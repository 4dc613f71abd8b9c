#pragma once
// One tile of the ValU strip: a tenure (months and the instalment ValU quoted) and the interest it
// comes to over the order amount.
#include "platform/uikit/Color.hpp"
#include "sdk/installments/valUInstallmentsPlans.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

class ValUInstallmentCellViewModel : public RowViewModel {
public:
    ValUInstallmentCellViewModel(std::optional<TenureList> installmentPlan, std::optional<TenureList> selectedPlan,
                                 std::optional<double> totalAmount, bool isPayFullAmount);

    std::optional<TenureList> installmentPlan;
    std::optional<TenureList> selectedPlan;
    /// The full-amount look; the ValU strip never sets it.
    bool isPayFullAmount = false;
    std::optional<double> totalAmount;
    /// The tenure's total interest in percent of the amount, computed once at construction.
    std::optional<double> rate;
    std::function<void(const TenureList&)> didSelectInstallmentPlan;

    virtual std::string duration() const;
    virtual std::string price() const;
    virtual std::string interest() const;
    /// Whole tenures compared (two missing tenures are equal).
    virtual bool isPlanSelected() const;
    virtual platform::Color borderColor() const;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
    /// ((instalment × months) − amount) × 100 ÷ amount; 0 when anything is missing.
    virtual double getRateOfInstallment(const std::optional<TenureList>& plan, std::optional<double> totalAmount) const;
    virtual void updateSelectedPaymentMethod();
};

} // namespace vorek
