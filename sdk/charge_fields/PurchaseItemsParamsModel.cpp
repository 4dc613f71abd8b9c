/*
 * Builds one purchase item and converts it to and from a JSON object. Both directions use the same
 * six keys, each spelled like its member, so a field added to one function must be added to the
 * other or it is lost on a round trip.
 */
#include "sdk/charge_fields/PurchaseItemsParamsModel.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"

namespace vorek {

using namespace platform::coding;

PurchaseItemsParamsModel::PurchaseItemsParamsModel(
    std::optional<std::string> itemSKU, std::optional<std::int64_t> quantity, std::optional<double> price,
    std::optional<std::string> description, std::optional<std::string> itemId,
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> addons)
    : itemSKU(std::move(itemSKU)), quantity(quantity), price(price), description(std::move(description)),
      itemId(std::move(itemId)), addons(std::move(addons)) {}

void to_json(platform::Json& j, const PurchaseItemsParamsModel& item) {
    // Replaces whatever j held before, so no earlier key survives beside the item's own.
    j = platform::Json::object();
    putOptional(j, "itemSKU", item.itemSKU);
    putOptional(j, "quantity", item.quantity);
    putOptional(j, "price", item.price);
    putOptional(j, "description", item.description);
    putOptional(j, "itemId", item.itemId);
    putOptional(j, "addons", item.addons);
}

void from_json(const platform::Json& j, PurchaseItemsParamsModel& item) {
    optional(j, "itemSKU", item.itemSKU);
    optional(j, "quantity", item.quantity);
    optional(j, "price", item.price);
    optional(j, "description", item.description);
    optional(j, "itemId", item.itemId);
    // The elements are ChargeItemsParamsModel, which the header only forward-declares; its full
    // header is included above for this conversion.
    optional(j, "addons", item.addons);
}

} // namespace vorek
