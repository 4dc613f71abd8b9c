// Couriers with their delivery options and fees:
//   POST "dodeduvo-api/api/couriers/"        the courier search for an address (service type
//       "DELIVERY": the couriers that serve the body's "governorateCode") or for a pick-up
//       ("PICKUP" or "DINING_IN": the pick-up couriers), for the merchant of
//       "merchantAccountNumber"; names in Arabic when "language" is "AR_EG";
//   POST "dodeduvo-api/api/merchant/info"    the merchant-path message envelopes: "messagCode"
//       "GetShippingFeesRq" answers the merchant's couriers, "BillUploadRq" accepts a bill.
#include "tools/gateway-sim/src/ExactDecimal.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/handlers/ShippingSeed.hpp"

#include <atomic>
#include <cmath>

namespace gatewaysim {
namespace {

using nlohmann::json;

// A courier seeded without a "merchants" list serves no merchant. Entries are compared as JSON
// values, so a code seeded as a number does not match the string.
bool servesMerchant(const json& courier, const std::string& merchantCode) {
    for (const auto& code : courier.value("merchants", json::array()))
        if (code == merchantCode) return true;
    return false;
}

// Follows the same rule as servesMerchant: no "governorates" list means the courier delivers
// nowhere.
bool servesGovernorate(const json& courier, const std::string& governorate) {
    for (const auto& code : courier.value("governorates", json::array()))
        if (code == governorate) return true;
    return false;
}

// Builds one courier's entry with a total for each delivery option. An order of 100 with a fee of
// 25.5 and tax of 3.57 gives a totalAmount of 129.07; the extra fee for cash on delivery is listed
// beside it but not added. The sum runs through ExactDecimal so that binary fractions cannot shift
// the last piastre.
json courierReply(const json& courier, double orderAmount, bool arabic) {
    json options = json::array();
    for (const auto& option : courier.value("options", json::array())) {
        double fee = option.value("shippingFees", 0.0);
        double tax = option.value("tax", 0.0);
        options.push_back({{"name", option.value("name", "")},
                           {"shippingFees", fee},
                           {"code", option.value("code", "")},
                           {"cashOnDeliveryExtraFees", option.value("cashOnDeliveryExtraFees", 0.0)},
                           {"courierCode", courier.value("code", "")},
                           {"codFeesViolatedAllowedRange", false},
                           {"totalAmount",
                            (ExactDecimal(orderAmount) + ExactDecimal(fee) + ExactDecimal(tax)).roundedToPiastres()},
                           {"tax", tax}});
    }
    // A courier without an Arabic name falls back to its plain one. Option names have no Arabic
    // variant here and stay as seeded.
    std::string name = arabic ? courier.value("nameAr", courier.value("name", "")) : courier.value("name", "");
    return {{"code", courier.value("code", "")}, {"name", name}, {"deliveryDataModel", options}};
}

Reply findCouriers(const RecordedRequest& request, const SeedData& seed) {
    auto body = json::parse(request.body, nullptr, false);
    if (!body.is_object()) return gatewayError(400, "Body is not a JSON object");
    auto merchantCode = textValue(body, "merchantAccountNumber").value_or("");
    if (!seed.merchant(merchantCode)) return gatewayError(404, "Merchant not found");
    // The type has to be checked before value() below, which throws when the key holds something
    // other than a number. A missing orderAmount counts as 0, while an explicit null is refused.
    if (body.contains("orderAmount") && !body["orderAmount"].is_number())
        return gatewayError(400, "orderAmount must be a number");
    // Only the shape of the items is checked here; the totals rest on orderAmount, unlike
    // merchantCouriers, which adds the items up.
    if (body.contains("billItems") && !body["billItems"].is_array()) return gatewayError(400, "billItems must be a list");
    double orderAmount = body.value("orderAmount", 0.0);
    // Only the exact value "AR_EG" selects Arabic; a missing language compares unequal and keeps
    // the plain names.
    bool arabic = textValue(body, "language") == std::optional<std::string>("AR_EG");
    auto serviceType = textValue(body, "serviceTypeCode").value_or("");

    json couriers = json::array();
    // Pick-up and dining in share one set of couriers, and the governorate plays no part because
    // nothing is delivered.
    if (serviceType == "PICKUP" || serviceType == "DINING_IN") {
        for (const auto& courier : seed.shipping().value("couriers", json::array()))
            if (courier.value("pickUp", false) && servesMerchant(courier, merchantCode))
                couriers.push_back(courierReply(courier, orderAmount, arabic));
    } else if (serviceType == "DELIVERY") {
        // The governorate is demanded only in this branch, so a pick-up search may leave it out.
        auto governorate = textValue(body, "governorateCode");
        if (!governorate) return gatewayError(400, "governorateCode is required for a delivery");
        for (const auto& courier : seed.shipping().value("couriers", json::array()))
            if (!courier.value("pickUp", false) && servesMerchant(courier, merchantCode) &&
                servesGovernorate(courier, *governorate))
                couriers.push_back(courierReply(courier, orderAmount, arabic));
    } else {
        // A missing serviceTypeCode was read as an empty string and ends here too.
        return gatewayError(400, "Unknown service type");
    }
    // When no courier matches, the reply is an empty array and not an error.
    return jsonReply(couriers);
}

// The price of the bill's items (price times quantity; no price is 0, no quantity 1), or none when an item is
// no object or carries a price or quantity that is no number.
std::optional<double> itemsTotal(const json& items) {
    // The sum stays exact and is rounded once at the end: two items at 0.004 make 0.008 and round
    // to 0.01, where rounding each item first would give 0.
    ExactDecimal total;
    for (const auto& item : items) {
        if (!item.is_object()) return std::nullopt;
        double price = 0;
        double quantity = 1;
        // Both fields go through the same test, and the result is written back through the
        // pointer. A missing or null field keeps its default, so an item with only a price of 20
        // adds 20, and one with only a quantity of 3 adds 0.
        for (auto [key, value] : {std::pair{"price", &price}, std::pair{"quantity", &quantity}}) {
            auto it = item.find(key);
            if (it == item.end() || it->is_null()) continue;
            if (!it->is_number()) return std::nullopt;
            *value = it->get<double>();
        }
        total += ExactDecimal(price) * ExactDecimal(quantity);
    }
    return total.roundedToPiastres();
}

// The common envelope checks: a seeded sender whose code the merchant part repeats.
const SeedMerchant* envelopeMerchant(const json& body, const SeedData& seed) {
    // A missing senderCode becomes "", but a missing accountNumber is an empty optional, which
    // does not equal "". An envelope that lacks both is therefore still turned away.
    auto sender = textValue(body, "senderCode").value_or("");
    // A missing merchant part becomes a JSON null, which fails the object test below instead of
    // needing a case of its own.
    const json& merchant = body.contains("merchant") ? body["merchant"] : json();
    if (!merchant.is_object() || textValue(merchant, "accountNumber") != sender) return nullptr;
    if (textValue(body, "recieverCode") != std::optional<std::string>("VOREK")) return nullptr;
    return seed.merchant(sender);
}

// Answers the couriers that deliver for the merchant, priced on the bill's items. No governorate
// is asked for, so couriers of every region are listed, with their plain names.
Reply merchantCouriers(const json& body, const SeedMerchant& merchant, const SeedData& seed) {
    if (!body.contains("billData") || !body["billData"].is_object()) return gatewayError(400, "billData is required");
    // A bill without billItems is priced as an empty list, giving an order amount of 0; billUpload
    // insists on the list.
    const json& items = body["billData"].contains("billItems") ? body["billData"]["billItems"] : json::array();
    auto amount = items.is_array() ? itemsTotal(items) : std::nullopt;
    if (!amount) return gatewayError(400, "billItems must be a list of items with numeric prices and quantities");
    json couriers = json::array();
    for (const auto& courier : seed.shipping().value("couriers", json::array()))
        if (!courier.value("pickUp", false) && servesMerchant(courier, merchant.merchantCode))
            couriers.push_back(courierReply(courier, *amount, false));
    return jsonReply(couriers);
}

Reply billUpload(const json& body, const SeedMerchant& merchant) {
    // Shared by all uploads of the process. A number is taken only when the accepted reply is
    // built, so refused bills leave no gaps.
    static std::atomic<long> nextBill{1};
    const json& bill = body.contains("billData") ? body["billData"] : json();
    if (!bill.is_object() || !bill.contains("billItems") || !bill["billItems"].is_array())
        return gatewayError(400, "billData.billItems is required");
    if (!bill.contains("totalAmount") || !bill["totalAmount"].is_number())
        return gatewayError(400, "billData.totalAmount is required");
    // In this message merchantRefNum has to repeat the merchant's code; an order reference of its
    // own is refused.
    if (textValue(bill, "merchantRefNum") != merchant.merchantCode) return gatewayError(400, "merchantRefNum mismatch");
    // The sum is rounded to piastres but totalAmount arrives as a raw double, so the comparison
    // below allows half a piastre. With items of 99.99, totals of 99.99 and 120 pass and 99.98 is
    // refused.
    auto items = itemsTotal(bill["billItems"]);
    if (!items) return gatewayError(400, "billItems must be items with numeric prices and quantities");
    // The total may carry the chosen courier's fee on top of the items, never less than them.
    if (bill["totalAmount"].get<double>() + 0.005 < *items) return gatewayError(400, "totalAmount is below the items");
    return jsonReply({{"statusCode", 200},
                      {"statusDescription", "Bill uploaded"},
                      {"billReference", "BILL-" + std::to_string(nextBill++)},
                      {"totalAmount", bill["totalAmount"]}});
}

// Checks run from the outside in: body, type, envelope, then message code. An unknown code from an
// unseeded merchant is thus answered with 404 and not 400.
Reply merchantMessage(const RecordedRequest& request, const SeedData& seed) {
    auto body = json::parse(request.body, nullptr, false);
    if (!body.is_object()) return gatewayError(400, "Body is not a JSON object");
    if (textValue(body, "type") != std::optional<std::string>("BillRequestDataModel"))
        return gatewayError(400, "Unknown request type");
    const SeedMerchant* merchant = envelopeMerchant(body, seed);
    if (!merchant) return gatewayError(404, "Merchant not found");
    auto code = textValue(body, "messagCode").value_or("");
    if (code == "GetShippingFeesRq") return merchantCouriers(body, *merchant, seed);
    if (code == "BillUploadRq") return billUpload(body, *merchant);
    return gatewayError(400, "Unknown message code");
}

} // namespace

void registerCouriers(RouteRegistry& registry) {
    registry.add("POST", "dodeduvo-api/api/couriers/", findCouriers);
    registry.add("POST", "dodeduvo-api/api/merchant/info", merchantMessage);
}

} // namespace gatewaysim
