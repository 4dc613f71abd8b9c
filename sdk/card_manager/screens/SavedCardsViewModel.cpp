#include "sdk/card_manager/screens/SavedCardsViewModel.hpp"

namespace vorek {

void SavedCardsViewModel::getSavedCards() {
    isLoading.setValue(true);
    CardInfo::shared()->fetchSavedCards([self = sharedAs<SavedCardsViewModel>()](
                                            std::optional<std::vector<SavedCard>> list, std::shared_ptr<VorekError> failure) {
        // The launch that opened the screen hears the list whatever became of the screen, once;
        // the rest of the answer needs the screen, and a failure went with it.
        if (!self->hostRoute->isLive()) {
            if (!failure) self->hostRoute->success(std::any(list.value_or(std::vector<SavedCard>{})));
            return;
        }
        self->isLoading.setValue(false);
        if (failure) self->error.onNext(failure);
        else self->cards.setValue(list.value_or(std::vector<SavedCard>{}));
    });
}

void SavedCardsViewModel::deleteCard(const SavedCard& card, CardInfo::StatusCompletion completion) {
    isLoading.setValue(true);
    CardInfo::shared()->deleteCard(card, [weak = weakAs<SavedCardsViewModel>(), completion](
                                             std::optional<VorekSDKStatusCode> status, std::shared_ptr<VorekError> failure) {
        if (auto self = weak.lock()) self->isLoading.setValue(false);
        if (completion) completion(status, failure);
    });
}

} // namespace vorek
