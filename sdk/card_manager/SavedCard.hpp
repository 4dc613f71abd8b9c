#pragma once
// A card as the library passes it around: a tokenised card from the gateway (token, brand, last
// four digits, creation date) or, at checkout, a card just typed (number, expiry, CVV).
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace vorek {

struct SavedCard {
    std::optional<std::string> brand{};
    std::optional<std::int64_t> creationDate{};
    std::optional<std::string> lastFourDigits{};
    std::optional<std::string> token{};
    std::optional<std::string> cardNumber{};
    std::optional<std::string> cardExpiryMonth{};
    std::optional<std::string> cardExpiryYear{};
    std::optional<std::string> cvv{};

    bool operator==(const SavedCard&) const = default;
};

void to_json(platform::Json& j, const SavedCard& card);
void from_json(const platform::Json& j, SavedCard& card);

} // namespace vorek
