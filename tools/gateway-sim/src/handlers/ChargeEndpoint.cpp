// "dodeduvo-api/api/payments/charge" (POST): checks the header set, parses the body and hands it
// to the handler registered for its "paymentMethod". A method without a handler of its own gets
// the default check: the merchant is seeded and the body is signed over merchantCode,
// merchantRefNum, customerProfileId, paymentMethod and the amount with two decimals, closed by
// the merchant's secure key; then the seeded unpaid charge, priced as every charge is.
#include "tools/gateway-sim/src/handlers/ChargeMethods.hpp"

#include "tools/gateway-sim/src/Ledgers.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/Piastres.hpp"
#include "tools/gateway-sim/src/SimDigest.hpp"
#include "tools/gateway-sim/src/handlers/CardChargeHandler.hpp"
#include "tools/gateway-sim/src/handlers/GatewayHeaders.hpp"
#include "tools/gateway-sim/src/handlers/charges/ChargePricing.hpp"

#include <atomic>
#include <cstdio>

namespace gatewaysim {
namespace {

std::string text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

Reply defaultCharge(const ChargeRequest& charge, Ledgers& ledgers) {
    if (!charge.merchant) return gatewayError(404, "Merchant not found");
    auto amountIt = charge.body.find("amount");
    if (amountIt == charge.body.end() || !amountIt->is_number()) return gatewayError(400, "Amount is missing");
    const std::string amount = piastresText(amountIt->get<double>());
    const std::string signedText = charge.merchant->merchantCode + text(charge.body, "merchantRefNum") +
                                   text(charge.body, "customerProfileId") + text(charge.body, "paymentMethod") + amount +
                                   charge.merchant->secureKey;
    if (!sameDigest(sha256Hex(signedText), text(charge.body, "signature"))) return invalidSignatureReply();
    // Unpaid: priced for the answer, nothing settled yet.
    auto priced = charges::priceCharge(charge.body, charge.seed, text(charge.body, "paymentMethod"),
                                       ledgers.charges(charge.seed), ledgers.loyalty()->pointValue(charge.seed));
    if (priced.refusal) return *priced.refusal;
    Reply reply = seededChargeReply(charge);
    auto answer = nlohmann::json::parse(reply.body);
    charges::putAmounts(answer, priced.quote);
    reply.body = answer.dump();
    return reply;
}

} // namespace

void registerChargeMethod(RouteRegistry& registry, const std::string& paymentMethod, ChargeMethodHandler handler) {
    registry.addChargeMethod(paymentMethod, std::move(handler));
}

Reply invalidSignatureReply() {
    return Reply{200, "application/json",
                 nlohmann::json{{"type", "ChargeResponse"}, {"statusCode", 9901}, {"statusDescription", "Invalid signature"}}.dump()};
}

Reply seededChargeReply(const ChargeRequest& charge) {
    static std::atomic<long> nextReference{9000001};
    nlohmann::json reply = {{"type", "ChargeResponse"},
                            {"statusCode", 200},
                            {"statusDescription", "Operation done successfully"},
                            {"referenceNumber", std::to_string(nextReference++)},
                            {"merchantRefNumber", text(charge.body, "merchantRefNum")},
                            {"paymentMethod", text(charge.body, "paymentMethod")},
                            {"orderStatus", "UNPAID"}};
    auto amount = charge.body.find("amount");
    if (amount != charge.body.end() && amount->is_number()) {
        reply["orderAmount"] = roundedToPiastres(amount->get<double>());
        reply["paymentAmount"] = roundedToPiastres(amount->get<double>());
    }
    return Reply{200, "application/json", reply.dump()};
}

void registerCharge(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers) {
    // The registry belongs to the simulator and outlives its server; every method is registered
    // before the server starts, so the look-up needs no lock.
    registry.add("POST", "dodeduvo-api/api/payments/charge", [&registry, ledgers](const RecordedRequest& request, const SeedData& seed) {
        if (auto refusal = checkGatewayHeaders(request, seed)) return *refusal;
        auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object()) return gatewayError(400, "Body is not a JSON object");
        ChargeRequest charge{request, body, seed, seed.merchant(text(body, "merchantCode"))};
        if (const ChargeMethodHandler* handler = registry.chargeMethod(text(body, "paymentMethod"))) return (*handler)(charge);
        if (auto card = cardCharge(request, body, seed, *ledgers)) return *card;
        return defaultCharge(charge, *ledgers);
    });
}

} // namespace gatewaysim
