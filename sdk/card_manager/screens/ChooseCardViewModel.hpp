#pragma once
// The card chooser's state: the cards it lists, the card chosen in it, the rows, the loading
// state and list failures.
#include "platform/rx/PublishSubject.hpp"
#include "platform/uikit/Object.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class ChooseCardViewModel : public platform::Object {
public:
    Observable<bool> isLoading{false};
    Observable<std::vector<std::shared_ptr<RowViewModel>>> rowViewModels{{}};
    const platform::PublishSubject<std::shared_ptr<VorekError>> error;
    /// Each list the chooser is to show: the first load, and the checkout's additions.
    const platform::PublishSubject<std::vector<SavedCard>> cards;
    /// Set only by a tap on a row.
    std::optional<SavedCard> selectedCard;
    /// The list shown.
    std::vector<SavedCard> savedCards;

    /// Sends the card service's cached list on `cards` at once, or loads it.
    virtual void fetchSavedCards();
};

} // namespace vorek
