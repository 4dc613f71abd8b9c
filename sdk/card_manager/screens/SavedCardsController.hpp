#pragma once
// The saved-cards table builder: one row per card of the view model, in order, each row's remove
// action forwarded to `removeSelectedCard`.
#include "sdk/card_manager/screens/SavedCardsViewModel.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <functional>
#include <memory>

namespace vorek {

class SavedCardsController : public TableBuilder {
public:
    explicit SavedCardsController(std::shared_ptr<SavedCardsViewModel> viewModel = std::make_shared<SavedCardsViewModel>());

    const std::shared_ptr<SavedCardsViewModel> viewModel;
    /// Set by the screen: asks to delete the card.
    std::function<void(SavedCard)> removeSelectedCard;

    /// Rebuilds the rows from the view model's cards into its `rowViewModels`.
    virtual void buildViewModels();
    /// The table's one section, holding the current rows.
    virtual std::vector<std::shared_ptr<SectionViewModel>> sections() const;
};

} // namespace vorek
