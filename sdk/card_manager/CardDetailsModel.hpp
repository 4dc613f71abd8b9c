#pragma once
// A card as the customer entered it, before the gateway has seen it. Nothing here checks or
// normalises the values: the card-entry form does that.
#include "platform/foundation/Json.hpp"

#include <optional>
#include <string>

namespace vorek {

class CardDetailsModel {
public:
    CardDetailsModel() = default;
    CardDetailsModel(std::optional<std::string> card_number, std::optional<std::string> cardExpiryMonth,
                     std::optional<std::string> cardExpiryYear, std::optional<std::string> cvv)
        : cardNumber(std::move(card_number)), cardExpiryMonth(std::move(cardExpiryMonth)),
          cardExpiryYear(std::move(cardExpiryYear)), cvv(std::move(cvv)) {}
    virtual ~CardDetailsModel() = default;

    std::optional<std::string> cardNumber;
    std::optional<std::string> cardExpiryMonth;
    std::optional<std::string> cardExpiryYear;
    std::optional<std::string> cvv;
};

void to_json(platform::Json& j, const CardDetailsModel& card);
void from_json(const platform::Json& j, CardDetailsModel& card);

} // namespace vorek
