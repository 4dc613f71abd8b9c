#pragma once
// The saved-cards screen's view model: the customer's cards as the saved-card service gives them,
// the table's rows (written by the screen's table builder), the loading state and load failures.
#include "platform/rx/PublishSubject.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/services/CardInfo.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/ui_base/BaseViewModel.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>
#include <vector>

namespace vorek {

class SavedCardsViewModel : public BaseViewModel {
public:
    SavedCardsViewModel() = default;

    /// True while a list or delete request runs.
    Observable<bool> isLoading{false};
    Observable<std::vector<std::shared_ptr<RowViewModel>>> rowViewModels{{}};
    /// Each failed list request, once.
    const platform::PublishSubject<std::shared_ptr<VorekError>> error;
    Observable<std::vector<SavedCard>> cards{{}};

    /// Loads the list into `cards` (at once from the service's cache when it holds cards). Once
    /// the launch was closed or replaced, the loaded list goes to `hostRoute` alone.
    virtual void getSavedCards();
    /// Deletes the card at the gateway and hands the answer on unchanged; the list is the screen's.
    virtual void deleteCard(const SavedCard& card, CardInfo::StatusCompletion completion);
};

} // namespace vorek
