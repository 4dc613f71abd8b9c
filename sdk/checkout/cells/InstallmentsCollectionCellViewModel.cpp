/*
 * Works out what one bank tile shows: its monthly amount once at construction, its texts and
 * border colour at each read. The monthly amount is calculated in whole piastres with integers
 * where the inputs allow it and in doubles otherwise. The selected plan is a copy handed over by
 * the row, so the mark stays as it was until the row makes a new tile. A tap passes the tile's
 * plan back through the callback.
 */
#include "sdk/checkout/cells/InstallmentsCollectionCellViewModel.hpp"

#include "sdk/checkout/cells/InstallmentTileTexts.hpp"
#include "sdk/core/DecimalAmount.hpp"
#include "sdk/core/MinorUnit.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <cmath>

namespace vorek {

InstallmentsCollectionCellViewModel::InstallmentsCollectionCellViewModel(std::optional<InstallmentPlans> plan,
                                                                         std::optional<InstallmentPlans> selected,
                                                                         std::optional<double> total, bool payFull)
    : installmentPlan(std::move(plan)), selectedPlan(std::move(selected)), isPayFullAmount(payFull), totalAmount(total) {
    // This reads the members because the plan parameter has already been moved from. The method is
    // virtual, but during construction this class's version runs, so a subclass's override has no
    // effect on the stored amount.
    perMonthInstallment = getPerMonthInstallment(installmentPlan, totalAmount);
}

double InstallmentsCollectionCellViewModel::getPerMonthInstallment(const std::optional<InstallmentPlans>& plan,
                                                                   std::optional<double> amount) const {
    if (!plan || !plan->noOfMonths || !plan->rate || !amount) return 0;
    const double a = *amount, r = *plan->rate, n = static_cast<double>(*plan->noOfMonths);
    if (!(n > 0)) return 0;  // such a plan gets no tile
    // (a + a x r x n / 1200) / n on the decimal values, rounded once to the piastre: a 508.50
    // order on 6 months at 12 % is 89.835 a month, shown 89.84.
    const DecimalAmount amountValue(a), rateValue(r);
    // Integers are used only when the amount converts to piastres and the rate is held exactly;
    // otherwise the doubles below take over.
    if (auto piastres = amountValue.piastres(); piastres && rateValue.exact()) {
        __int128 scale = 1;
        for (int i = 0; i < rateValue.scale(); ++i) scale *= 10;
        const __int128 months = *plan->noOfMonths;
        // With the rate as units / scale, the result is piastres x (units x months + 1200 x scale)
        // / (1200 x scale x months). For 508.50 on 6 months at 12 % with scale 1, growth is 72 +
        // 1200 = 1272 and the numerator 50850 x 1272 = 64681200; divided by 7200 that is 8983.5,
        // rounded to 8984 piastres or 89.84. An overflow in any of the three checked steps leads
        // to the doubles instead.
        __int128 growth = 0, numerator = 0;
        if (!__builtin_mul_overflow(rateValue.units(), months, &growth) &&
            !__builtin_add_overflow(growth, 1200 * scale, &growth) &&
            !__builtin_mul_overflow(static_cast<__int128>(*piastres), growth, &numerator))
            if (auto perMonth = DecimalAmount::roundedQuotient(numerator, 1200 * scale * months))
                return static_cast<double>(*perMonth) / 100.0;
    }
    // The same formula in doubles. Very large inputs can reach infinity here, and the check on the
    // result turns that into 0.
    const double interest = ((a * r) * n) / 1200;
    const double perMonth = (a + interest) / n;
    return std::isfinite(perMonth) ? roundedToMinorUnit(perMonth) : 0;
}

std::string InstallmentsCollectionCellViewModel::duration() const {
    if (isPayFullAmount) return installmenttile::fullAmountDuration();
    return installmenttile::months(installmentPlan ? installmentPlan->noOfMonths.value_or(0) : 0);
}

std::string InstallmentsCollectionCellViewModel::price() const {
    // A missing amount counts as 0 and shows as "0.00 EGP"; the "-" text appears only for a value
    // that is not finite.
    return installmenttile::amount(isPayFullAmount ? totalAmount.value_or(0) : perMonthInstallment.value_or(0));
}

std::string InstallmentsCollectionCellViewModel::interest() const {
    if (isPayFullAmount) return "";
    return installmenttile::interest(installmentPlan ? installmentPlan->rate.value_or(0) : 0);
}

bool InstallmentsCollectionCellViewModel::isPlanSelected() const {
    auto id = [](const std::optional<InstallmentPlans>& plan) { return plan ? plan->id.value_or(-1) : -1; };
    // Only ids are compared. While nothing is chosen the left side is -1, so a plan with id 7
    // stays unmarked; once 7 is chosen, the tiles made next with that id are marked.
    return id(selectedPlan) == id(installmentPlan);
}

platform::Color InstallmentsCollectionCellViewModel::borderColor() const {
    return isPlanSelected() ? affirmationColor() : darkBorderColor();
}

std::string InstallmentsCollectionCellViewModel::cellIdentifier() const { return "InstallmentsCollectionViewCell"; }

std::string InstallmentsCollectionCellViewModel::rowDescription() const {
    return "duration=\"" + duration() + "\" price=\"" + price() + "\" interest=\"" + interest() +
           "\" selected=" + (isPlanSelected() ? "true" : "false");
}

void InstallmentsCollectionCellViewModel::updateSelectedPaymentMethod() {
    // The row answers by replacing its tiles, this one included, so the call comes last and no
    // member is read after it.
    if (installmentPlan && didSelectInstallmentPlan) didSelectInstallmentPlan(*installmentPlan);
}

} // namespace vorek
