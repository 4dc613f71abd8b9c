#pragma once
// The ValU plans row: one tile per tenure of ValU's answer, in ValU's order, and no full-amount
// tile. A tapped tile becomes the row's choice; the strip is made afresh and the checkout is told.
#include "sdk/installments/valUInstallmentsPlans.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class valUInstallmentsCellViewModel : public RowViewModel {
public:
    using Tiles = std::vector<std::shared_ptr<RowViewModel>>;
    valUInstallmentsCellViewModel(std::optional<std::vector<TenureList>> installmentPlans, std::optional<double> totalAmount);

    std::optional<std::vector<TenureList>> installmentPlans;
    std::optional<TenureList> selectedPlan;
    Observable<Tiles> rowViewModels{Tiles{}};
    std::optional<double> totalAmount;
    std::function<void(const TenureList&)> didSelectInstallmentPlan;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
    /// The tile cell's identifier; any row but a ValU tile is a programming error.
    virtual std::string cellIdentifier(const RowViewModel& tile) const;
    virtual void buildViewModel();

private:
    void select(const TenureList& tenure);
};

} // namespace vorek
