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
    /// the screen is gone by then (`isOnScreen` says no), the saved card goes to the host on
    /// `hostRoute` instead (it is saved at the gateway either way), and a failure to
    /// `failedWhileClosed`.
    virtual void saveCard(const std::shared_ptr<CardDetailsModel>& card);
    /// Where a failed save goes once the screen is gone: the opener's own failure callback (the
    /// checkout's does nothing); none, nowhere.
    std::function<void(std::shared_ptr<VorekError>)> failedWhileClosed;
};

} // namespace vorek
