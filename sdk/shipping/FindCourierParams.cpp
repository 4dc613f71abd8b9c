/*
 * Builds the courier search body from the run's merchant and cart and codes it as JSON. Cart lines
 * pass through presentLines first, and the order amount is then worked out from that filtered
 * list, so the amount and the lines sent agree. A governorate goes in only for a delivery whose
 * address has one, while the branch code is taken from the merchant for either kind of service.
 */
#include "sdk/shipping/FindCourierParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/CartAmounts.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/LookupNames.hpp"
#include "sdk/core/ShippingConstants.hpp"

#include <algorithm>

namespace vorek {

using platform::Json;
using namespace platform::coding;

namespace {
using CourierLines = std::vector<std::shared_ptr<ChargeItemsParamsModel>>;

// Follows add-ons to any depth by recursion. An absent list counts as having no absent entry,
// which ends the recursion.
bool holdsAbsentEntry(const std::optional<CourierLines>& lines) {
    return lines && std::any_of(lines->begin(), lines->end(), [](const auto& line) { return !line || holdsAbsentEntry(line->addons); });
}

// The lines that are there, each add-on list likewise; a line is copied only where it has an
// absent add-on, so the host's own lines stay as they are.
std::optional<CourierLines> presentLines(const std::optional<CourierLines>& lines) {
    // With nothing to drop, an absent list stays absent and the lines stay shared; past this test
    // the list is known to be present. For example, [A, null, B with add-ons [null, C]] becomes
    // [A, a copy of B with add-ons [C]].
    if (!holdsAbsentEntry(lines)) return lines;
    CourierLines out;
    for (const auto& line : *lines) {
        if (!line) continue;
        if (!holdsAbsentEntry(line->addons)) {
            out.push_back(line);
            continue;
        }
        auto copy = std::make_shared<ChargeItemsParamsModel>(*line);
        copy->addons = presentLines(line->addons);
        out.push_back(std::move(copy));
    }
    return out;
}
} // namespace

FindCourierParams::FindCourierParams(const std::shared_ptr<AddressList>& address) {
    auto run = SDKInitializeModel::shared();
    auto merchant = run->merchant;
    merchantAccountNumber = merchant && merchant->merchantCode() ? *merchant->merchantCode() : "";
    if (courierSearchWantsArabic()) language = "AR_EG";
    // A cart line that is not there is no item to deliver (an AVL launch keeps such a cart: its
    // transfer builds its own line).
    billItems = presentLines(run->chargeItems);
    if (merchant) serviceTypeCode = merchant->serviceType();
    // serviceTypeCode must be set before this test. Without a merchant it is absent, which does
    // not equal the delivery value, so no governorate is set.
    if (serviceTypeCode == rawValue(ServiceTypeCode::delivery) && address && address->governorate)
        governorateCode = address->governorate->code;
    if (merchant) branchCode = merchant->branchCode();
    // Has to follow the billItems assignment, since it sums that member and not the run's own
    // cart.
    orderAmount = getOrderAmount(billItems);
}

double FindCourierParams::getOrderAmount(
    const std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>>& items) {
    return CartAmounts::courierOrderAmount(items);
}

void to_json(Json& j, const FindCourierParams& value) {
    j = Json::object();
    putOptional(j, "merchantAccountNumber", value.merchantAccountNumber);
    putOptional(j, "language", value.language);
    putOptional(j, "billItems", value.billItems);
    putOptional(j, "governorateCode", value.governorateCode);
    putOptional(j, "branchCode", value.branchCode);
    putOptional(j, "serviceTypeCode", value.serviceTypeCode);
    putOptional(j, "orderAmount", value.orderAmount);
}

void from_json(const Json& j, FindCourierParams& value) {
    optional(j, "merchantAccountNumber", value.merchantAccountNumber);
    optional(j, "language", value.language);
    optional(j, "billItems", value.billItems);
    optional(j, "governorateCode", value.governorateCode);
    optional(j, "branchCode", value.branchCode);
    optional(j, "serviceTypeCode", value.serviceTypeCode);
    optional(j, "orderAmount", value.orderAmount);
}

} // namespace vorek
