#include "sdk/card_manager/screens/CardDetailsViewModel.hpp"

#include "sdk/services/CardInfo.hpp"

namespace vorek {

void CardDetailsViewModel::saveCard(const std::shared_ptr<CardDetailsModel>& card) {
    isLoading.setValue(true);
    // The card goes to the account of the launch that opened the screen, also when the host has
    // closed it and launched another customer's order since the customer's tap. The view model
    // is kept until the gateway answers, also when its screen has gone by then.
    hostRoute->record([&] {
        CardInfo::shared()->saveCard(card, [self = sharedAs<CardDetailsViewModel>()](std::optional<SavedCard> saved,
                                                                                   std::shared_ptr<VorekError> failure) {
            self->isLoading.setValue(false);
            if (self->screenGone()) {
                if (failure && self->failedWhileClosed) self->failedWhileClosed(failure);
                else if (!failure && saved) self->hostRoute->success(std::any(*saved));
                return;
            }
            // The service reports a reply without a card as an error, so exactly one of the two fires.
            if (failure) self->error.onNext(failure);
            else if (saved) self->savedCard.onNext(*saved);
        });
    });
}

} // namespace vorek
