// "dodeduvo-api/api/payments/charge": checks the signature (SHA-256 of merchantCode,
// merchantRefNum, customerProfileId, paymentMethod, amount with two decimals and the merchant's
// secure key, in that order) and answers an unpaid charge with a reference number.
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/SimDigest.hpp"

#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace gatewaysim {
namespace {
// Null counts as missing and gives an empty string. Other values that are no string become their
// JSON text, so a merchantRefNum of 123 and one of "123" add the same characters to the signed
// text.
std::string text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}
} // namespace

void registerCharge(RouteRegistry& registry) {
    registry.add("POST", "dodeduvo-api/api/payments/charge", [](const RecordedRequest& request, const SeedData& seed) {
        auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object()) return gatewayError(400, "Body is not a JSON object");
        const SeedMerchant* merchant = seed.merchant(text(body, "merchantCode"));
        if (!merchant) return gatewayError(404, "Merchant not found");
        // The amount is part of the signed text, so it has to be a JSON number before the
        // signature can be checked; "10.00" in quotes is refused.
        auto amountIt = body.find("amount");
        if (amountIt == body.end() || !amountIt->is_number()) return gatewayError(400, "Amount is missing");
        char amount[64];
        // Client and simulator must hash the same characters, hence the fixed two decimals: 10 is
        // signed as "10.00" and 10.5 as "10.50".
        std::snprintf(amount, sizeof amount, "%.2f", amountIt->get<double>());
        std::string signed_ = merchant->merchantCode + text(body, "merchantRefNum") + text(body, "customerProfileId") +
                              text(body, "paymentMethod") + amount + merchant->secureKey;
        // A wrong signature is reported with HTTP 200, so a client has to read statusCode 9901 in
        // the body to notice it.
        if (!sameDigest(sha256Hex(signed_), text(body, "signature")))
            return Reply{200, "application/json",
                         nlohmann::json{{"type", "ChargeResponse"}, {"statusCode", 9901}, {"statusDescription", "Invalid signature"}}.dump()};
        // One counter serves all requests of the process, and being atomic it gives concurrent
        // charges different numbers. Refused charges return earlier and use none up.
        static std::atomic<long> nextReference{9000001};
        // The amounts echo the number as parsed, not the signed text: 10.456 is signed as "10.46"
        // but answered as 10.456.
        nlohmann::json reply = {{"type", "ChargeResponse"},
                                {"statusCode", 200},
                                {"statusDescription", "Operation done successfully"},
                                {"referenceNumber", std::to_string(nextReference++)},
                                {"merchantRefNumber", text(body, "merchantRefNum")},
                                {"orderAmount", amountIt->get<double>()},
                                {"paymentAmount", amountIt->get<double>()},
                                {"paymentMethod", text(body, "paymentMethod")},
                                {"orderStatus", "UNPAID"}};
        return Reply{200, "application/json", reply.dump()};
    });
}

} // namespace gatewaysim
