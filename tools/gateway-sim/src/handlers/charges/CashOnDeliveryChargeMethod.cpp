/*
 * Takes an order to be paid on delivery once its fields and signature pass, then leaves the rest
 * to the shared pricing and settlement. No payer is passed, so settling touches only a single-use
 * coupon and redeemed points.
 */
#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

namespace gatewaysim::charges {

Reply chargeByCashOnDelivery(const ChargeRequest& charge, const SeedMerchant& merchant, Ledgers& ledgers) {
    const nlohmann::json& body = charge.body;
    if (auto missing = missingField(body, {"merchantRefNum", "amount", "signature", "customerMobile"}))
        return declined(400, "Missing field: " + *missing);
    if (!signatureMatches(body, merchant, "CashOnDelivery")) return declined(9901, "Invalid signature");
    // Priced whole (the delivery option included) before the coupon is spent.
    return priceAndSettle(body, charge.request, charge.seed, ledgers, "CashOnDelivery",
                          successReply(body, "CashOnDelivery"));
}

} // namespace gatewaysim::charges
