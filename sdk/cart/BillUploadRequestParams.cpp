/*
 * Builds the bill-upload message from the current run state and turns it to and from JSON. The
 * constructor gathers merchant, currency, language and customer data from shared singletons, so
 * those must be set up before a message is made. The result is a snapshot that does not follow
 * later changes to them. The total is worked out from the items and the selected courier, while
 * the item list itself is stored unchanged.
 */
#include "sdk/cart/BillUploadRequestParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/DecimalAmount.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/shipping/ShippingInfo.hpp"

namespace vorek {

using platform::Json;
using namespace platform::coding;

BillUploadRequestParams::BillUploadRequestParams(MessageCode messageCode, RequestModelType requestType,
                                                 const std::optional<std::vector<BillItems>>& items) {
    // A run without a merchant, or a merchant without a code, gives an empty code, which then
    // fills the bill's reference, the merchant entry and the sender code alike.
    auto runMerchant = SDKInitializeModel::shared()->merchant;
    std::string merchantCode = runMerchant && runMerchant->merchantCode() ? *runMerchant->merchantCode() : "";
    auto configuration = VorekSDKConfigurationManager::shared();
    billData = BillData{items, configuration->currency, merchantCode, getTotalAmount(items)};
    customerData = CustomerDataModel::fromRunState();
    language = configuration->getAppLanguage();
    merchant = PaymentOptionsMerchant{merchantCode};
    messagCode = rawValue(messageCode);
    recieverCode = "VOREK";
    senderCode = merchantCode;
    type = rawValue(requestType);
}

// Two items at 49.95 with a courier fee of 30 give 99.90 + 30 = 129.90. An absent list counts as
// empty, so the total is then just the fee, or 0 without a courier.
double BillUploadRequestParams::getTotalAmount(const std::optional<std::vector<BillItems>>& items) {
    DecimalAmount total;
    for (const auto& item : items.value_or(std::vector<BillItems>{}))
        total += DecimalAmount(item.price.value_or(0)).times(item.quantity.value_or(1));
    if (auto courier = ShippingInfo::shared()->selectedCourier())
        if (auto option = courier->firstDeliveryOption()) total += DecimalAmount(option->shippingFees.value_or(0));
    return total.roundedToMinorUnit();
}

void to_json(Json& j, const BillData& value) {
    j = Json::object();
    putOptional(j, "billItems", value.billItems);
    putOptional(j, "currencyCode", value.currencyCode);
    putOptional(j, "merchantRefNum", value.merchantRefNum);
    putOptional(j, "totalAmount", value.totalAmount);
}

void from_json(const Json& j, BillData& value) {
    optional(j, "billItems", value.billItems);
    optional(j, "currencyCode", value.currencyCode);
    optional(j, "merchantRefNum", value.merchantRefNum);
    optional(j, "totalAmount", value.totalAmount);
}

// The keys, including "messagCode" and "recieverCode", must be spelled exactly as in from_json, or
// a written message could not be read back in full.
void to_json(Json& j, const BillUploadRequestParams& value) {
    j = Json::object();
    putOptional(j, "billData", value.billData);
    putOptional(j, "customerData", value.customerData);
    putOptional(j, "language", value.language);
    putOptional(j, "merchant", value.merchant);
    putOptional(j, "messagCode", value.messagCode);
    putOptional(j, "recieverCode", value.recieverCode);
    putOptional(j, "senderCode", value.senderCode);
    putOptional(j, "type", value.type);
}

void from_json(const Json& j, BillUploadRequestParams& value) {
    optional(j, "billData", value.billData);
    optional(j, "customerData", value.customerData);
    optional(j, "language", value.language);
    optional(j, "merchant", value.merchant);
    optional(j, "messagCode", value.messagCode);
    optional(j, "recieverCode", value.recieverCode);
    optional(j, "senderCode", value.senderCode);
    optional(j, "type", value.type);
}

} // namespace vorek
