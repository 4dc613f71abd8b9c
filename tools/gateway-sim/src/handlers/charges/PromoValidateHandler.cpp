// "dodeduvo-api/api/merchant/promo/coupons/validate?merchantAccNo=<merchant code>": checks a
// coupon against the seeded coupons and answers the discount it gives on the cart.
#include "tools/gateway-sim/src/Piastres.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/handlers/charges/ChargeMethodSupport.hpp"

namespace gatewaysim::charges {

Reply validatePromoCode(const RecordedRequest& request, const SeedData& seed, ChargesLedger& ledger) {
    // Exceptions are off, so malformed text gives a discarded value instead of a throw. That value
    // is not an object either, so both cases end in the same 400.
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) return gatewayError(400, "Body is not a JSON object");
    const std::string merchantCode = request.queryValue("merchantAccNo").value_or("");
    if (!seed.merchant(merchantCode)) return gatewayError(404, "Merchant not found");
    if (auto missing = missingField(body, {"coupon", "purchaseAmount"}))
        return gatewayError(400, "Missing field: " + *missing);
    const std::string code = text(body, "coupon");
    auto coupon = ledger.coupon(merchantCode, code);
    if (!coupon) return gatewayError(404, "Invalid coupon code");
    // A coupon that is not single-use passes here however often it has been spent.
    if (coupon->singleUse && ledger.isSpent(code)) return gatewayError(409, "Coupon already used");
    // Checked before the items are read, because get<double>() on a string would throw when the
    // reply is built.
    if (!body["purchaseAmount"].is_number()) return gatewayError(400, "purchaseAmount is not a number");

    nlohmann::json matched = nlohmann::json::array();
    if (auto items = body.find("purchaseItems"); items != body.end() && items->is_array()) {
        for (const auto& item : *items) {
            auto priceIt = item.is_object() ? item.find("price") : item.end();
            // An item with no price, or a null one, is still listed, at price 0. A price of
            // another type refuses the whole request.
            const bool priced = item.is_object() && priceIt != item.end() && !priceIt->is_null();
            if (priced && !priceIt->is_number()) return gatewayError(400, "An item price is not a number");
            const double price = priced ? priceIt->get<double>() : 0.0;
            // Each item's discount is worked out on its own price and is not rounded here.
            const double off = discountFor(*coupon, price);
            matched.push_back({{"itemSKU", text(item, "itemSKU")},
                               {"originalPrice", price},
                               {"discountValue", off},
                               {"priceAfterDiscount", price - off}});
        }
    }
    // The cart's discount comes from purchaseAmount, not from adding up the items. A body without
    // a purchaseItems array still gets a discountAmount, with matchedItems empty.
    nlohmann::json reply = {{"statusCode", 200},
                            {"giftDescription", coupon->giftDescription},
                            {"matchedItems", matched},
                            // Priced as the charge prices the coupon: in piastres, on the amount in piastres.
                            {"discountAmount", roundedToPiastres(discountFor(
                                                   *coupon, roundedToPiastres(body["purchaseAmount"].get<double>())))}};
    return Reply{200, "application/json", reply.dump()};
}

} // namespace gatewaysim::charges
