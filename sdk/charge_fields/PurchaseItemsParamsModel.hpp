/*
 * Declares a purchase item whose six fields can each be left unset, together with its JSON
 * conversions.
 */
#pragma once
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

// The forward declaration is enough here because add-ons are held through shared pointers.
class ChargeItemsParamsModel;

/// One purchase item of a promo-code validation or of a coupon charge's validation request.
class PurchaseItemsParamsModel {
  public:
    // Leaves every field unset; ChargeWithCouponParams starts from this and then sets just the SKU
    // and quantity.
    PurchaseItemsParamsModel() = default;
    PurchaseItemsParamsModel(std::optional<std::string> itemSKU, std::optional<std::int64_t> quantity,
                             std::optional<double> price, std::optional<std::string> description,
                             std::optional<std::string> itemId,
                             std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> addons);
    virtual ~PurchaseItemsParamsModel() = default;

    std::optional<std::string> itemSKU;
    std::optional<std::int64_t> quantity;
    std::optional<double> price;
    std::optional<std::string> description;
    std::optional<std::string> itemId;
    // Copying an item copies these pointers, so both copies refer to the same add-on objects.
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> addons;
};

void to_json(platform::Json& j, const PurchaseItemsParamsModel& item);
void from_json(const platform::Json& j, PurchaseItemsParamsModel& item);

} // namespace vorek
