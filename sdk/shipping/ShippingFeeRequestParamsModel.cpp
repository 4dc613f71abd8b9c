/*
 * Builds the shipping-fee request from the run state and codes it and its nested records as JSON.
 * The constructor takes the merchant code, the customer's contact details and the cart as they are
 * at that moment. Lines and add-ons become bill items through one shared mapping function. Missing
 * merchant or customer values turn into empty texts, and a missing cart into an empty item list.
 */
#include "sdk/shipping/ShippingFeeRequestParamsModel.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/SDKInitializeModel.hpp"

namespace vorek {

using platform::Json;
using namespace platform::coding;

namespace {
std::string runMerchantCode() {
    auto merchant = SDKInitializeModel::shared()->merchant;
    return merchant && merchant->merchantCode() ? *merchant->merchantCode() : "";
}

// The source's one item id fills both itemId and productSKU. Fields not named here, such as
// originalPrice and the sizes, keep their BillItems defaults. Add-ons are not mapped either, which
// is what stops the nesting at one level: getBillItems attaches them to cart lines only.
BillItems billItemFrom(const ChargeItemsParamsModel& source) {
    BillItems item;
    item.itemId = source.itemId;
    item.productSKU = source.itemId;
    item.quantity = source.quantity;
    item.price = source.price;
    item.billDescription = source.charge_description;
    item.imageUrl = source.imageUrl;
    return item;
}
} // namespace

CustomerDataModel CustomerDataModel::fromRunState() {
    auto customer = SDKInitializeModel::shared()->customer;
    CustomerDataModel data;
    data.email = customer && customer->customerEmail() ? *customer->customerEmail() : "";
    data.mobileNumber = customer && customer->customerMobile() ? *customer->customerMobile() : "";
    return data;
}

ShippingFeeRequestParamsModel::ShippingFeeRequestParamsModel(MessageCode messageCode, RequestModelType requestType) {
    // Read once, so that the sender code and the nested merchant carry the same value.
    auto merchantCode = runMerchantCode();
    type = rawValue(requestType);
    senderCode = merchantCode;
    recieverCode = "VOREK";
    messagCode = rawValue(messageCode);
    // Fixed for this request, whereas the courier search chooses its language when it is made.
    language = "en-gb";
    merchant = PaymentOptionsMerchant{merchantCode};
    customerData = CustomerDataModel::fromRunState();
    billData = BillDataModel{getBillItems()};
}

// One item per cart line, its add-ons nested one level deep (add-ons of add-ons are not carried).
std::vector<BillItems> ShippingFeeRequestParamsModel::getBillItems() {
    std::vector<BillItems> items;
    auto lines = SDKInitializeModel::shared()->chargeItems;
    // With no cart the result is an empty list, so billData is still filled in, just without
    // items.
    if (!lines) return items;
    // For example, a cart of [A with add-ons [X, null], null, B] gives two items: A with add-ons
    // [X], and B with an empty add-on list.
    for (const auto& line : *lines) {
        if (!line) continue;
        std::vector<BillItems> addons;
        if (line->addons)
            for (const auto& addon : *line->addons)
                if (addon) addons.push_back(billItemFrom(*addon));
        BillItems item = billItemFrom(*line);
        item.addons = std::move(addons);
        items.push_back(std::move(item));
    }
    return items;
}

void to_json(Json& j, const CustomerDataModel& value) {
    j = Json::object();
    putOptional(j, "email", value.email);
    putOptional(j, "mobileNumber", value.mobileNumber);
}
void from_json(const Json& j, CustomerDataModel& value) {
    optional(j, "email", value.email);
    optional(j, "mobileNumber", value.mobileNumber);
}

void to_json(Json& j, const BillItems& value) {
    j = Json::object();
    putOptional(j, "itemId", value.itemId);
    putOptional(j, "productSKU", value.productSKU);
    putOptional(j, "quantity", value.quantity);
    putOptional(j, "price", value.price);
    // The key differs from the member's name, and from_json has to read the same "description"
    // key.
    putOptional(j, "description", value.billDescription);
    putOptional(j, "imageUrl", value.imageUrl);
    // An add-on is itself a bill item and comes back through this function, so coding follows
    // whatever depth the record has. The one-level limit is set in getBillItems, not here.
    putOptional(j, "addons", value.addons);
    putOptional(j, "originalPrice", value.originalPrice);
    putOptional(j, "width", value.width);
    putOptional(j, "height", value.height);
    putOptional(j, "length", value.length);
    putOptional(j, "weight", value.weight);
    putOptional(j, "variantCode", value.variantCode);
    putOptional(j, "reservationCodes", value.reservationCodes);
    putOptional(j, "earningRuleId", value.earningRuleId);
}
void from_json(const Json& j, BillItems& value) {
    optional(j, "itemId", value.itemId);
    optional(j, "productSKU", value.productSKU);
    optional(j, "quantity", value.quantity);
    optional(j, "price", value.price);
    optional(j, "description", value.billDescription);
    optional(j, "imageUrl", value.imageUrl);
    optional(j, "addons", value.addons);
    optional(j, "originalPrice", value.originalPrice);
    optional(j, "width", value.width);
    optional(j, "height", value.height);
    optional(j, "length", value.length);
    optional(j, "weight", value.weight);
    optional(j, "variantCode", value.variantCode);
    optional(j, "reservationCodes", value.reservationCodes);
    optional(j, "earningRuleId", value.earningRuleId);
}

void to_json(Json& j, const BillDataModel& value) {
    j = Json::object();
    putOptional(j, "billItems", value.billItems);
}
void from_json(const Json& j, BillDataModel& value) { optional(j, "billItems", value.billItems); }

void to_json(Json& j, const ShippingFeeRequestParamsModel& value) {
    j = Json::object();
    putOptional(j, "type", value.type);
    putOptional(j, "senderCode", value.senderCode);
    // The spellings "recieverCode" and "messagCode" are part of the JSON format. from_json reads
    // the same ones, so changing a key in one function alone would lose the value on a round trip.
    putOptional(j, "recieverCode", value.recieverCode);
    putOptional(j, "messagCode", value.messagCode);
    putOptional(j, "language", value.language);
    putOptional(j, "merchant", value.merchant);
    putOptional(j, "customerData", value.customerData);
    putOptional(j, "billData", value.billData);
}
void from_json(const Json& j, ShippingFeeRequestParamsModel& value) {
    optional(j, "type", value.type);
    optional(j, "senderCode", value.senderCode);
    optional(j, "recieverCode", value.recieverCode);
    optional(j, "messagCode", value.messagCode);
    optional(j, "language", value.language);
    optional(j, "merchant", value.merchant);
    optional(j, "customerData", value.customerData);
    optional(j, "billData", value.billData);
}

} // namespace vorek
