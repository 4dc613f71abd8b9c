#pragma once
// The add-card screen's view model: the mode the screen was opened in, and the save of an
// entered card through the saved-card service, published as loading state, card or error.
#include "platform/rx/PublishSubject.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/card_manager/CardDetailsModel.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/ui_base/BaseViewModel.hpp"
#include "sdk/ui_base/HostRoute.hpp"
#include "sdk/ui_base/Observable.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace vorek {

class CardDetailsViewModel : public BaseViewModel {
public:
    CardDetailsViewModel() = default;

    Observable<bool> isLoading{false};
    const platform::PublishSubject<std::shared_ptr<VorekError>> error;
    const platform::PublishSubject<SavedCard> savedCard;
    /// `addCard` saves the entered card at the gateway; `payWithCard` (or none) uses it once.
    std::optional<ViewControllerType> controllerType = ViewControllerType::addCard;

    /// Tokenises the card; the outcome arrives on `isLoading`, then `savedCard` or `error`. When
    /// the screen is gone by then (`isOnScreen` says no), the outcome goes to the host on
    /// `hostRoute` instead: the card is saved at the gateway either way.
    virtual void saveCard(const std::shared_ptr<CardDetailsModel>& card);
};

} // namespace vorek
