/*
 * Turns the tenure list into tiles and keeps the chosen plan. A tap runs the tile's callback into
 * select, which stores the choice, publishes a new set of tiles through rowViewModels and then
 * tells the checkout.
 */
#include "sdk/checkout/cells/valUInstallmentsCellViewModel.hpp"

#include "sdk/checkout/cells/ValUInstallmentCellViewModel.hpp"

namespace vorek {

valUInstallmentsCellViewModel::valUInstallmentsCellViewModel(std::optional<std::vector<TenureList>> plans,
                                                             std::optional<double> total)
    : installmentPlans(std::move(plans)), totalAmount(total) {}

std::string valUInstallmentsCellViewModel::cellIdentifier() const { return "valUInstallmentsTableViewCell"; }

// Counts the tenures as received, including those that get no tile; a chosen plan without months
// shows as 0.
std::string valUInstallmentsCellViewModel::rowDescription() const {
    return "tenures=" + (installmentPlans ? std::to_string(installmentPlans->size()) : std::string("none")) +
           " selected=" + (selectedPlan ? std::to_string(selectedPlan->tenureMonth.value_or(0)) : std::string("none"));
}

std::string valUInstallmentsCellViewModel::cellIdentifier(const RowViewModel& tile) const {
    if (!dynamic_cast<const ValUInstallmentCellViewModel*>(&tile)) unexpectedViewModel(tile);
    return "InstallmentsCollectionViewCell";
}

void valUInstallmentsCellViewModel::buildViewModel() {
    Tiles tiles;
    if (installmentPlans) {
        // The row owns its tiles through rowViewModels, so a strong pointer in their callbacks
        // would make a cycle and neither would be freed.
        std::weak_ptr<valUInstallmentsCellViewModel> weak = weakAs<valUInstallmentsCellViewModel>();
        for (const auto& tenure : *installmentPlans) {
            // A tenure without months is no plan to pay by.
            if (tenure.tenureMonth.value_or(0) <= 0) continue;
            auto tile = std::make_shared<ValUInstallmentCellViewModel>(tenure, selectedPlan, totalAmount, false);
            tile->didSelectInstallmentPlan = [weak](const TenureList& chosen) {
                if (auto row = weak.lock()) row->select(chosen);
            };
            tiles.push_back(tile);
        }
    }
    // Set even when there are no plans, so that old tiles are cleared.
    rowViewModels.setValue(std::move(tiles));
}

void valUInstallmentsCellViewModel::select(const TenureList& tenure) {
    const TenureList chosen = tenure;  // the tile that holds `tenure` is replaced below
    // Must come before buildViewModel, which hands selectedPlan to each new tile.
    selectedPlan = chosen;
    buildViewModel();
    if (didSelectInstallmentPlan) didSelectInstallmentPlan(chosen);
}

} // namespace vorek
