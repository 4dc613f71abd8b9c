/*
 * Works out what one instalment tile shows: its duration, price, interest and border. The rate is
 * computed once in the constructor, while the texts are formed at each call and switch together
 * when the full amount is paid. Choosing the tile passes its plan to the owner's callback; the
 * selected plan held here is not changed by that.
 */
#include "sdk/checkout/cells/ValUInstallmentCellViewModel.hpp"

#include "sdk/checkout/cells/InstallmentTileTexts.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <cmath>

namespace vorek {

ValUInstallmentCellViewModel::ValUInstallmentCellViewModel(std::optional<TenureList> plan,
                                                           std::optional<TenureList> selected,
                                                           std::optional<double> total, bool payFull)
    : installmentPlan(std::move(plan)), selectedPlan(std::move(selected)), isPayFullAmount(payFull), totalAmount(total) {
    // Reads the members because the plan argument has already been moved from. A later change to
    // the plan or the amount does not refresh the rate.
    rate = getRateOfInstallment(installmentPlan, totalAmount);
}

double ValUInstallmentCellViewModel::getRateOfInstallment(const std::optional<TenureList>& plan,
                                                          std::optional<double> amount) const {
    if (!plan || !plan->emi || !plan->tenureMonth || !amount) return 0;
    const double e = *plan->emi, m = static_cast<double>(*plan->tenureMonth), a = *amount;
    // Against no amount there is no rate to tell: it reads as none rather than as "inf".
    if (!(a > 0)) return 0;
    // Six instalments of 110 against 600 give (660 - 600) * 100 / 600 = 10. Instalments that add
    // up to less than the amount give a negative rate.
    const double rate = ((e * m) - a) * 100 / a;
    // Very large inputs can still overflow, and such a result also reads as 0.
    return std::isfinite(rate) ? rate : 0;
}

std::string ValUInstallmentCellViewModel::duration() const {
    if (isPayFullAmount) return installmenttile::fullAmountDuration();
    // A missing plan and a plan without months both read as 0 months.
    return installmenttile::months(installmentPlan ? installmentPlan->tenureMonth.value_or(0) : 0);
}

std::string ValUInstallmentCellViewModel::price() const {
    if (isPayFullAmount) return installmenttile::amount(totalAmount.value_or(0));
    return installmenttile::amount(installmentPlan ? installmentPlan->emi.value_or(0) : 0);
}

std::string ValUInstallmentCellViewModel::interest() const {
    // Empty rather than a zero rate, so the full-amount tile carries no interest text.
    if (isPayFullAmount) return "";
    return installmenttile::interest(rate.value_or(0));
}

bool ValUInstallmentCellViewModel::isPlanSelected() const { return selectedPlan == installmentPlan; }

platform::Color ValUInstallmentCellViewModel::borderColor() const {
    return isPlanSelected() ? affirmationColor() : darkBorderColor();
}

std::string ValUInstallmentCellViewModel::cellIdentifier() const { return "InstallmentsCollectionViewCell"; }

std::string ValUInstallmentCellViewModel::rowDescription() const {
    return "duration=\"" + duration() + "\" price=\"" + price() + "\" interest=\"" + interest() +
           "\" selected=" + (isPlanSelected() ? "true" : "false");
}

void ValUInstallmentCellViewModel::updateSelectedPaymentMethod() {
    // Calling an empty std::function throws, so the callback is checked as well as the plan.
    if (installmentPlan && didSelectInstallmentPlan) didSelectInstallmentPlan(*installmentPlan);
}

} // namespace vorek
