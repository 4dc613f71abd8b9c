/*
 * Converts the card-list and card-save replies to and from JSON, handing the nested cards to
 * SavedCard's own conversions.
 */
#include "sdk/card_manager/CardDetails.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {
using namespace platform::coding;

void to_json(platform::Json& j, const CardDetails& r) {
    j = platform::Json::object();
    // The key is "card" although the field is cardDetails; from_json must read the same key or a
    // saved card is lost in a round trip.
    putOptional(j, "card", r.cardDetails);
    putOptional(j, "statusCode", r.statusCode);
    putOptional(j, "statusDescription", r.statusDescription);
    putOptional(j, "type", r.type);
    putOptional(j, "cards", r.cards);
}

void from_json(const platform::Json& j, CardDetails& r) {
    optional(j, "card", r.cardDetails);
    optional(j, "statusCode", r.statusCode);
    optional(j, "statusDescription", r.statusDescription);
    optional(j, "type", r.type);
    optional(j, "cards", r.cards);
}

} // namespace vorek
