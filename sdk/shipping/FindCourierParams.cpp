#include "sdk/shipping/FindCourierParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/CartAmounts.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/LookupNames.hpp"
#include "sdk/core/ShippingConstants.hpp"

namespace vorek {

using platform::Json;
using namespace platform::coding;

FindCourierParams::FindCourierParams(const std::shared_ptr<AddressList>& address) {
    auto run = SDKInitializeModel::shared();
    auto merchant = run->merchant;
    merchantAccountNumber = merchant && merchant->merchantCode() ? *merchant->merchantCode() : "";
    if (courierSearchWantsArabic()) language = "AR_EG";
    billItems = run->chargeItems;
    if (merchant) serviceTypeCode = merchant->serviceType();
    if (serviceTypeCode == rawValue(ServiceTypeCode::delivery) && address && address->governorate)
        governorateCode = address->governorate->code;
    if (merchant) branchCode = merchant->branchCode();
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
