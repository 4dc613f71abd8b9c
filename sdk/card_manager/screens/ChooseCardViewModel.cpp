/*
 * Supplies the chooser's cards from the card service's cache or, failing that, from a load whose
 * reply ends up on either `cards` or `error`.
 */
#include "sdk/card_manager/screens/ChooseCardViewModel.hpp"

#include "sdk/services/CardInfo.hpp"

namespace vorek {

void ChooseCardViewModel::fetchSavedCards() {
    // An empty cached list counts as no cache, so the cards are loaded again.
    if (auto cached = CardInfo::shared()->savedCards(); cached && !cached->empty()) {
        cards.onNext(*cached);
        return;
    }
    isLoading.setValue(true);
    CardInfo::shared()->fetchSavedCards([weak = weakAs<ChooseCardViewModel>()](std::optional<std::vector<SavedCard>> list,
                                                                               std::shared_ptr<VorekError> failure) {
        auto self = weak.lock();
        if (!self) return;
        self->isLoading.setValue(false);
        if (failure) self->error.onNext(failure);
        // A reply without a list shows as no cards.
        else self->cards.onNext(list.value_or(std::vector<SavedCard>{}));
    });
}

} // namespace vorek
