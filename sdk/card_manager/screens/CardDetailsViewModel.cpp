#include "sdk/card_manager/screens/CardDetailsViewModel.hpp"

#include "sdk/services/CardInfo.hpp"

namespace vorek {

void CardDetailsViewModel::saveCard(const std::shared_ptr<CardDetailsModel>& card) {
    isLoading.setValue(true);
    CardInfo::shared()->saveCard(card, [weak = weakAs<CardDetailsViewModel>()](std::optional<SavedCard> saved,
                                                                               std::shared_ptr<VorekError> failure) {
        auto self = weak.lock();
        if (!self) return;
        self->isLoading.setValue(false);
        // The service reports a reply without a card as an error, so exactly one of the two fires.
        if (failure) self->error.onNext(failure);
        else if (saved) self->savedCard.onNext(*saved);
    });
}

} // namespace vorek
