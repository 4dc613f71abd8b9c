#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

namespace gatewaysim::charges {

Reply chargeByCashOnDelivery(const nlohmann::json& body, const SeedMerchant& merchant, ChargesLedger& ledger) {
    if (auto missing = missingField(body, {"merchantRefNum", "amount", "signature", "customerMobile"}))
        return declined(400, "Missing field: " + *missing);
    if (!signatureMatches(body, merchant, "CashOnDelivery")) return declined(9901, "Invalid signature");
    if (auto refused = checkCoupon(body, ledger, true)) return *refused;
    auto reply = successReply(body, "CashOnDelivery");
    if (auto option = body.find("selectedDeliveryType"); option != body.end() && option->is_object())
        reply["shippingFees"] = option->value("shippingFees", 0.0);
    return Reply{200, "application/json", reply.dump()};
}

} // namespace gatewaysim::charges
