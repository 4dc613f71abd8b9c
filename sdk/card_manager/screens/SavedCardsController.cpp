/*
 * Turns the view model's cards into table rows and offers them as one section. `buildViewModels`
 * has to run after a change of the cards, because `sections` only reads the rows stored last.
 */
#include "sdk/card_manager/screens/SavedCardsController.hpp"

#include "sdk/card_manager/screens/SavedCardsCellViewModel.hpp"
#include "sdk/card_manager/screens/SavedCardsTableViewCell.hpp"

namespace vorek {

SavedCardsController::SavedCardsController(std::shared_ptr<SavedCardsViewModel> viewModel)
    : viewModel(std::move(viewModel)) {
    catalogue_.add<SavedCardsCellViewModel, SavedCardsTableViewCell>();
}

void SavedCardsController::buildViewModels() {
    std::vector<std::shared_ptr<RowViewModel>> rows;
    for (const auto& card : viewModel->cards.value()) {
        auto row = std::make_shared<SavedCardsCellViewModel>(card);
        // The callback is looked up at the tap, so the screen may set it after the rows are built.
        row->removeSelectedCard = [this](SavedCard removed) {
            if (removeSelectedCard) removeSelectedCard(std::move(removed));
        };
        rows.push_back(row);
    }
    viewModel->rowViewModels.setValue(std::move(rows));
}

std::vector<std::shared_ptr<SectionViewModel>> SavedCardsController::sections() const {
    return {makeSection({.rowViewModels = viewModel->rowViewModels.value(), .isEnable = false})};
}

} // namespace vorek
