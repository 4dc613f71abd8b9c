#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

namespace gatewaysim::charges {

Reply chargeByCashOnDelivery(const nlohmann::json& body, const SeedMerchant& merchant, ChargesLedger& ledger) {
    if (auto missing = missingField(body, {"merchantRefNum", "amount", "signature", "customerMobile"}))
        return declined(400, "Missing field: " + *missing);
    if (!signatureMatches(body, merchant, "CashOnDelivery")) return declined(9901, "Invalid signature");
    // The body is checked whole before the coupon is spent.
    std::optional<double> shippingFees;
    if (auto option = body.find("selectedDeliveryType"); option != body.end() && option->is_object()) {
        auto fees = option->find("shippingFees");
        if (fees != option->end() && !fees->is_null() && !fees->is_number())
            return declined(400, "shippingFees must be a number");
        shippingFees = fees != option->end() && fees->is_number() ? fees->get<double>() : 0.0;
    }
    if (auto refused = checkCoupon(body, ledger, true)) return *refused;
    auto reply = successReply(body, "CashOnDelivery");
    if (shippingFees) reply["shippingFees"] = *shippingFees;
    return Reply{200, "application/json", reply.dump()};
}

} // namespace gatewaysim::charges
