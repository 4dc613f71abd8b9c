#pragma once
// The saved-card service: lists, tokenises and deletes the launch customer's cards at the
// gateway's card-token endpoint, and keeps the listed cards for the run. The cache belongs to
// one run: after a new launch it reads as empty, so no customer sees another's cards.
#include "sdk/api/VorekError.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/core/Constants.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class CardDetailsModel;

class CardInfo {
public:
    using CardsCompletion =
        std::function<void(std::optional<std::vector<SavedCard>> cards, std::shared_ptr<VorekError> error)>;
    using CardCompletion = std::function<void(std::optional<SavedCard> card, std::shared_ptr<VorekError> error)>;
    using StatusCompletion =
        std::function<void(std::optional<VorekSDKStatusCode> status, std::shared_ptr<VorekError> error)>;

    static std::shared_ptr<CardInfo> shared();
    virtual ~CardInfo() = default;

    /// The cached cards of the current run; none when the cache was filled in another run.
    virtual std::optional<std::vector<SavedCard>> savedCards() const;
    virtual void setSavedCards(std::optional<std::vector<SavedCard>> cards);

    /// The customer's cards: the cache at once when it holds a card, else the gateway's list.
    virtual void fetchSavedCards(CardsCompletion completion);
    /// Tokenises an entered card; the cache is left as it is.
    virtual void saveCard(const std::shared_ptr<CardDetailsModel>& card, CardCompletion completion);
    /// Deletes a saved card's token; the cache is left as it is.
    virtual void deleteCard(const std::optional<SavedCard>& card, StatusCompletion completion);

private:
    std::optional<std::vector<SavedCard>> savedCards_;
    std::uint64_t cacheGeneration_ = 0;
};

} // namespace vorek
