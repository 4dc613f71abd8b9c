/*
 * Turns the view model's saved cards into table rows and offers them as a single section.
 */
#include "sdk/card_manager/screens/ChooseCardHelper.hpp"

#include "sdk/card_manager/screens/CardListCellViewModel.hpp"
#include "sdk/card_manager/screens/CardListTableViewCell.hpp"

namespace vorek {

ChooseCardHelper::ChooseCardHelper(std::shared_ptr<ChooseCardViewModel> viewModel) : viewModel(std::move(viewModel)) {
    catalogue_.add<CardListCellViewModel, CardListTableViewCell>();
}

void ChooseCardHelper::buildViewModels() {
    std::vector<std::shared_ptr<RowViewModel>> rows;
    for (const auto& card : viewModel->savedCards) {
        auto row = std::make_shared<CardListCellViewModel>(card, viewModel->selectedCard);
        // The row holds a plain pointer to this helper, so the helper must outlive taps on its
        // rows. The callback is looked up at the tap, so it may be set after the rows are built.
        row->didSelectCard = [this](SavedCard tapped) {
            if (didSelectCard) didSelectCard(std::move(tapped));
        };
        rows.push_back(row);
    }
    viewModel->rowViewModels.setValue(std::move(rows));
}

std::vector<std::shared_ptr<SectionViewModel>> ChooseCardHelper::sections() const {
    return {makeSection({.rowViewModels = viewModel->rowViewModels.value()})};
}

} // namespace vorek
