/*
 * Converts a typed-in card to and from JSON, with keys spelled like the fields.
 */
#include "sdk/card_manager/CardDetailsModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {
using namespace platform::coding;

// Month and year are strings like the number, so a leading zero as in "05" is kept. Nothing is
// masked here.
void to_json(platform::Json& j, const CardDetailsModel& c) {
    j = platform::Json::object();
    putOptional(j, "cardNumber", c.cardNumber);
    putOptional(j, "cardExpiryMonth", c.cardExpiryMonth);
    putOptional(j, "cardExpiryYear", c.cardExpiryYear);
    putOptional(j, "cvv", c.cvv);
}

void from_json(const platform::Json& j, CardDetailsModel& c) {
    optional(j, "cardNumber", c.cardNumber);
    optional(j, "cardExpiryMonth", c.cardExpiryMonth);
    optional(j, "cardExpiryYear", c.cardExpiryYear);
    optional(j, "cvv", c.cvv);
}

} // namespace vorek
