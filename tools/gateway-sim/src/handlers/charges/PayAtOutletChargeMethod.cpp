/*
 * Answers a charge to be paid later at an outlet. A missing field is refused first, then a wrong
 * signature; otherwise an expiry is added to the success reply, which then goes on to be priced
 * and settled.
 */
#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

#include <chrono>

namespace gatewaysim::charges {

Reply chargeAtOutlet(const ChargeRequest& charge, const SeedMerchant& merchant, Ledgers& ledgers) {
    const nlohmann::json& body = charge.body;
    if (auto missing = missingField(body, {"merchantRefNum", "amount", "signature"}))
        return declined(400, "Missing field: " + *missing);
    if (!signatureMatches(body, merchant, "PayAtVorek")) return declined(9901, "Invalid signature");
    auto reply = successReply(body, "PayAtVorek");
    // The reference is good for two days.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    // The added span is 48 * 3600 * 1000 = 172,800,000 ms, on top of the Unix time in
    // milliseconds.
    reply["expirationTime"] = static_cast<double>(now.count() + 48LL * 3600 * 1000);
    return priceAndSettle(body, charge.request, charge.seed, ledgers, "PayAtVorek", std::move(reply));
}

} // namespace gatewaysim::charges
