#pragma once
// The bank installment row: the full-amount tile, then one tile per plan in the gateway's order.
// A tapped tile becomes the row's choice; the strip is made afresh and the checkout is told.
#include "sdk/installments/InstallmentPlansData.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class InstallmentsCollectionCellViewModel;

class InstallmentsCellViewModel : public RowViewModel {
public:
    using Tiles = std::vector<std::shared_ptr<RowViewModel>>;
    InstallmentsCellViewModel(std::optional<std::vector<std::shared_ptr<InstallmentPlansData>>> installmentPlans,
                              std::optional<double> totalAmount);

    std::optional<std::vector<std::shared_ptr<InstallmentPlansData>>> installmentPlans;
    std::optional<InstallmentPlans> selectedPlan;
    /// The tiles, published to the cell.
    Observable<Tiles> rowViewModels{Tiles{}};
    std::optional<double> totalAmount;
    std::function<void(const InstallmentPlans&)> didSelectInstallmentPlan;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
    /// The tile cell's identifier; any row but a bank tile is a programming error.
    virtual std::string cellIdentifier(const RowViewModel& tile) const;
    /// Makes the tiles afresh and publishes them; none at all while there is no plan list.
    virtual void buildViewModel();
    /// The tile for paying the whole amount at once (a plan with id 0 and nothing else).
    virtual std::shared_ptr<InstallmentsCollectionCellViewModel> payFullAmountRowVM();

private:
    void select(const InstallmentPlans& plan);
};

} // namespace vorek
