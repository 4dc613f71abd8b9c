#pragma once
// A courier offered for the order and its delivery options, as the gateway's courier replies
// describe them. Read-only once made; shared between the shipping caches, screens and requests.
#include "platform/foundation/Json.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// One delivery option of a courier, with its fees. The first option is the one the checkout
/// and the charge requests use.
class DeliveryDataModel {
public:
    std::optional<std::string> name;
    std::optional<double> shippingFees;
    std::optional<std::string> code;
    std::optional<double> cashOnDeliveryExtraFees;
    std::optional<std::string> courierCode;
    std::optional<bool> codFeesViolatedAllowedRange;
    std::optional<double> totalAmount;
    std::optional<double> tax;
};

/// One delivery company with its options in the gateway's order.
class Courier {
public:
    Courier() = default;
    /// A courier narrowed to chosen options (the address chooser's use).
    Courier(std::string code, std::string name, std::vector<std::shared_ptr<DeliveryDataModel>> deliveryDataModelObjects);
    virtual ~Courier() = default;

    std::optional<std::string> code;
    std::optional<std::string> name;
    /// JSON key "deliveryDataModel".
    std::optional<std::vector<std::shared_ptr<DeliveryDataModel>>> deliveryDataModelObjects;

    /// The first delivery option, or null when there is none.
    std::shared_ptr<DeliveryDataModel> firstDeliveryOption() const;
};

void to_json(platform::Json& j, const DeliveryDataModel& value);
void from_json(const platform::Json& j, DeliveryDataModel& value);
void to_json(platform::Json& j, const Courier& value);
void from_json(const platform::Json& j, Courier& value);

} // namespace vorek
