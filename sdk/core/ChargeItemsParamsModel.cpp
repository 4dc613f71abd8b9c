/*
 * Builds a cart line from the host's values and maps it to and from JSON. Item id, price and
 * quantity are required when reading; the other coded fields are optional. Tax stays out of the
 * JSON in both directions, so writing a line and reading it back loses its tax.
 */
#include "sdk/core/ChargeItemsParamsModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

ChargeItemsParamsModel::ChargeItemsParamsModel(std::string itemId, std::optional<std::string> charge_description,
                                               double price, long long quantity)
    : itemId(std::move(itemId)), charge_description(std::move(charge_description)), price(price), quantity(quantity) {}

void to_json(platform::Json& j, const ChargeItemsParamsModel& item) {
    using namespace platform::coding;
    j = platform::Json::object();
    put(j, "itemId", item.itemId);
    // The key is "description" although the field is charge_description; from_json uses the same
    // key.
    putOptional(j, "description", item.charge_description);
    put(j, "price", item.price);
    put(j, "quantity", item.quantity);
    putOptional(j, "imageUrl", item.imageUrl);
    // Add-ons are cart lines too, so this type's coding covers them as well as the line itself.
    putOptional(j, "addons", item.addons);
    putOptional(j, "originalPrice", item.originalPrice);
    putOptional(j, "width", item.width);
    putOptional(j, "height", item.height);
    putOptional(j, "length", item.length);
    putOptional(j, "weight", item.weight);
    putOptional(j, "variantCode", item.variantCode);
    putOptional(j, "reservationCodes", item.reservationCodes);
    putOptional(j, "earningRuleId", item.earningRuleId);
    putOptional(j, "specialRequest", item.specialRequest);
}

void from_json(const platform::Json& j, ChargeItemsParamsModel& item) {
    using namespace platform::coding;
    // A line read from JSON carries a tax of 0 (never read from the input); a line the host
    // builds carries none.
    item.tax = 0.0;
    // These three match the arguments of the public constructor that are not optional.
    required(j, "itemId", item.itemId);
    optional(j, "description", item.charge_description);
    required(j, "price", item.price);
    required(j, "quantity", item.quantity);
    optional(j, "imageUrl", item.imageUrl);
    optional(j, "addons", item.addons);
    optional(j, "originalPrice", item.originalPrice);
    optional(j, "width", item.width);
    optional(j, "height", item.height);
    optional(j, "length", item.length);
    optional(j, "weight", item.weight);
    optional(j, "variantCode", item.variantCode);
    optional(j, "reservationCodes", item.reservationCodes);
    optional(j, "earningRuleId", item.earningRuleId);
    optional(j, "specialRequest", item.specialRequest);
}

} // namespace vorek
