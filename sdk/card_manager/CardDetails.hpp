#pragma once
// The gateway's reply to the card-list request (the cards under "cards") and to the card-save
// request (the new card under "card").
#include "platform/foundation/Json.hpp"
#include "sdk/card_manager/SavedCard.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class CardDetails {
public:
    CardDetails() = default;
    CardDetails(std::optional<SavedCard> cardDetails, std::optional<std::int64_t> statusCode,
                std::optional<std::string> statusDescription, std::optional<std::string> type,
                std::optional<std::vector<SavedCard>> cards)
        : cardDetails(std::move(cardDetails)), statusCode(statusCode), statusDescription(std::move(statusDescription)),
          type(std::move(type)), cards(std::move(cards)) {}
    virtual ~CardDetails() = default;

    /// The saved card of a save reply (JSON key "card").
    std::optional<SavedCard> cardDetails;
    std::optional<std::int64_t> statusCode;
    std::optional<std::string> statusDescription;
    std::optional<std::string> type;
    std::optional<std::vector<SavedCard>> cards;
};

void to_json(platform::Json& j, const CardDetails& reply);
void from_json(const platform::Json& j, CardDetails& reply);

} // namespace vorek
