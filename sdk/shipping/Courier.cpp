/*
 * Builds couriers, picks a courier's leading delivery option, and codes couriers and their options
 * as JSON. A courier nests its options as a list under one key, and the entries go through the
 * delivery option's own pair of functions. The list can be absent, empty or filled, and code that
 * reads it has to allow for all three.
 */
#include "sdk/shipping/Courier.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

using platform::Json;
using namespace platform::coding;

// Inside the parentheses each name means the parameter, not the member. The option list counts as
// present after this, even when an empty vector was given.
Courier::Courier(std::string code, std::string name,
                 std::vector<std::shared_ptr<DeliveryDataModel>> deliveryDataModelObjects)
    : code(std::move(code)), name(std::move(name)), deliveryDataModelObjects(std::move(deliveryDataModelObjects)) {}

std::shared_ptr<DeliveryDataModel> Courier::firstDeliveryOption() const {
    // Both tests are needed: dereferencing an absent list, or calling front() on an empty one, is
    // undefined.
    if (!deliveryDataModelObjects || deliveryDataModelObjects->empty()) return nullptr;
    // The caller shares this option with the courier instead of getting a copy, and a null first
    // entry comes back as null.
    return deliveryDataModelObjects->front();
}

void to_json(Json& j, const DeliveryDataModel& value) {
    j = Json::object();
    putOptional(j, "name", value.name);
    putOptional(j, "shippingFees", value.shippingFees);
    putOptional(j, "code", value.code);
    putOptional(j, "cashOnDeliveryExtraFees", value.cashOnDeliveryExtraFees);
    putOptional(j, "courierCode", value.courierCode);
    putOptional(j, "codFeesViolatedAllowedRange", value.codFeesViolatedAllowedRange);
    putOptional(j, "totalAmount", value.totalAmount);
    putOptional(j, "tax", value.tax);
}

void from_json(const Json& j, DeliveryDataModel& value) {
    optional(j, "name", value.name);
    optional(j, "shippingFees", value.shippingFees);
    optional(j, "code", value.code);
    optional(j, "cashOnDeliveryExtraFees", value.cashOnDeliveryExtraFees);
    optional(j, "courierCode", value.courierCode);
    optional(j, "codFeesViolatedAllowedRange", value.codFeesViolatedAllowedRange);
    optional(j, "totalAmount", value.totalAmount);
    optional(j, "tax", value.tax);
}

void to_json(Json& j, const Courier& value) {
    j = Json::object();
    putOptional(j, "code", value.code);
    putOptional(j, "name", value.name);
    putOptional(j, "deliveryDataModel", value.deliveryDataModelObjects);
}

void from_json(const Json& j, Courier& value) {
    optional(j, "code", value.code);
    optional(j, "name", value.name);
    optional(j, "deliveryDataModel", value.deliveryDataModelObjects);
}

} // namespace vorek
