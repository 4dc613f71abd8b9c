/*
 * Maps a promo validation reply and its matched items to and from JSON. The reply's functions rely
 * on the item functions for the elements of its list, so a new item field belongs in the
 * MatchedItems pair alone.
 */
#include "sdk/charge_requests/PromoCodeResponseModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

using namespace platform::coding;

void to_json(platform::Json& j, const MatchedItems& item) {
    // An item with no values still becomes {} and not null.
    j = platform::Json::object();
    putOptional(j, "itemSKU", item.itemSKU);
    putOptional(j, "originalPrice", item.originalPrice);
    putOptional(j, "discountValue", item.discountValue);
    putOptional(j, "priceAfterDiscount", item.priceAfterDiscount);
}

void from_json(const platform::Json& j, MatchedItems& item) {
    optional(j, "itemSKU", item.itemSKU);
    optional(j, "originalPrice", item.originalPrice);
    optional(j, "discountValue", item.discountValue);
    optional(j, "priceAfterDiscount", item.priceAfterDiscount);
}

void to_json(platform::Json& j, const PromoCodeResponseModel& reply) {
    j = platform::Json::object();
    putOptional(j, "giftDescription", reply.giftDescription);
    // An absent list leaves the key out, whereas a list that is present but empty is still a
    // value.
    putOptional(j, "matchedItems", reply.matchedItems);
    putOptional(j, "discountAmount", reply.discountAmount);
}

void from_json(const platform::Json& j, PromoCodeResponseModel& reply) {
    optional(j, "giftDescription", reply.giftDescription);
    optional(j, "matchedItems", reply.matchedItems);
    optional(j, "discountAmount", reply.discountAmount);
}

} // namespace vorek
