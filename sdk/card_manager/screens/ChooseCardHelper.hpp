#pragma once
// The card chooser's table builder: one row per listed card, marked when it is the chosen card.
#include "sdk/card_manager/screens/ChooseCardViewModel.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <functional>
#include <memory>

namespace vorek {

class ChooseCardHelper : public TableBuilder {
public:
    explicit ChooseCardHelper(std::shared_ptr<ChooseCardViewModel> viewModel = std::make_shared<ChooseCardViewModel>());

    const std::shared_ptr<ChooseCardViewModel> viewModel;
    /// Called with the tapped row's card.
    std::function<void(SavedCard)> didSelectCard;

    /// Rebuilds the rows from `savedCards` and the chosen card.
    virtual void buildViewModels();
    virtual std::vector<std::shared_ptr<SectionViewModel>> sections() const;
};

} // namespace vorek
