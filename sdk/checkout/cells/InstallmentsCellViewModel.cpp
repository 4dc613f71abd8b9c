/*
 * Turns the bank's plans into tiles and keeps the customer's choice. Each build makes new tiles
 * that carry a copy of the current choice and a callback into select. A tap therefore runs from
 * the tile to select, which stores the plan, builds and publishes a new set of tiles, and then
 * tells the checkout. A tile's mark changes only by the tile being replaced.
 */
#include "sdk/checkout/cells/InstallmentsCellViewModel.hpp"

#include "sdk/checkout/cells/InstallmentsCollectionCellViewModel.hpp"

namespace vorek {

InstallmentsCellViewModel::InstallmentsCellViewModel(
    std::optional<std::vector<std::shared_ptr<InstallmentPlansData>>> plans, std::optional<double> total)
    : installmentPlans(std::move(plans)), totalAmount(total) {}

std::string InstallmentsCellViewModel::cellIdentifier() const { return "InstallmentsTableViewCell"; }

std::string InstallmentsCellViewModel::rowDescription() const {
    return "plans=" + (installmentPlans ? std::to_string(installmentPlans->size()) : std::string("none")) +
           " selected=" + (selectedPlan && selectedPlan->id ? std::to_string(*selectedPlan->id) : std::string("none"));
}

std::string InstallmentsCellViewModel::cellIdentifier(const RowViewModel& tile) const {
    if (!dynamic_cast<const InstallmentsCollectionCellViewModel*>(&tile)) unexpectedViewModel(tile);
    return "InstallmentsCollectionViewCell";
}

std::shared_ptr<InstallmentsCollectionCellViewModel> InstallmentsCellViewModel::payFullAmountRowVM() {
    // The tile gets an empty plan and not a missing one, because updateSelectedPaymentMethod does
    // nothing for a tile without a plan.
    auto tile = std::make_shared<InstallmentsCollectionCellViewModel>(InstallmentPlans(InstallmentPlans::Fields{}),
                                                                      selectedPlan, totalAmount, true);
    // The row owns its tiles and each tile owns its callback, so a strong pointer to the row in
    // the callback would keep all of them alive for good.
    std::weak_ptr<InstallmentsCellViewModel> weak = weakAs<InstallmentsCellViewModel>();
    tile->didSelectInstallmentPlan = [weak](const InstallmentPlans& plan) {
        if (auto row = weak.lock()) row->select(plan);
    };
    return tile;
}

void InstallmentsCellViewModel::buildViewModel() {
    Tiles tiles;
    if (installmentPlans) {
        tiles.push_back(payFullAmountRowVM());
        std::weak_ptr<InstallmentsCellViewModel> weak = weakAs<InstallmentsCellViewModel>();
        for (const auto& entry : *installmentPlans) {
            // A null entry counts as an entry without a plan, and both are skipped. Because of
            // this a tile's place in the strip can't be used as an index into installmentPlans.
            auto plan = entry ? entry->installmentPlan : std::nullopt;
            // A plan without months is no plan to pay by.
            if (!plan || plan->noOfMonths.value_or(0) <= 0) continue;
            auto tile = std::make_shared<InstallmentsCollectionCellViewModel>(plan, selectedPlan, totalAmount, false);
            tile->didSelectInstallmentPlan = [weak](const InstallmentPlans& chosen) {
                if (auto row = weak.lock()) row->select(chosen);
            };
            tiles.push_back(tile);
        }
    }
    // Without a plan list this publishes an empty vector, which clears earlier tiles; a list that
    // is present but empty still yields the full-amount tile.
    rowViewModels.setValue(std::move(tiles));
}

void InstallmentsCellViewModel::select(const InstallmentPlans& plan) {
    const InstallmentPlans chosen = plan;  // the tile that holds `plan` is replaced below
    selectedPlan = chosen;
    // The build comes before the callback, so a listener that looks at the row finds the new
    // choice and its tiles already in place.
    buildViewModel();
    if (didSelectInstallmentPlan) didSelectInstallmentPlan(chosen);
}

} // namespace vorek
