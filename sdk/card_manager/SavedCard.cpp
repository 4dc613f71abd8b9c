/*
 * Converts a card, tokenised or just typed, to and from JSON through one shared set of keys.
 */
#include "sdk/card_manager/SavedCard.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {
using namespace platform::coding;

void to_json(platform::Json& j, const SavedCard& c) {
    // Replaces whatever j held before, so no keys from an earlier card remain.
    j = platform::Json::object();
    putOptional(j, "brand", c.brand);
    putOptional(j, "creationDate", c.creationDate);
    putOptional(j, "lastFourDigits", c.lastFourDigits);
    putOptional(j, "token", c.token);
    putOptional(j, "cardNumber", c.cardNumber);
    putOptional(j, "cardExpiryMonth", c.cardExpiryMonth);
    putOptional(j, "cardExpiryYear", c.cardExpiryYear);
    putOptional(j, "cvv", c.cvv);
}

// A new field needs a line here and in to_json under the same key; the defaulted equality operator
// picks it up by itself, so a forgotten line shows as inequality after a round trip.
void from_json(const platform::Json& j, SavedCard& c) {
    optional(j, "brand", c.brand);
    optional(j, "creationDate", c.creationDate);
    optional(j, "lastFourDigits", c.lastFourDigits);
    optional(j, "token", c.token);
    optional(j, "cardNumber", c.cardNumber);
    optional(j, "cardExpiryMonth", c.cardExpiryMonth);
    optional(j, "cardExpiryYear", c.cardExpiryYear);
    optional(j, "cvv", c.cvv);
}

} // namespace vorek
