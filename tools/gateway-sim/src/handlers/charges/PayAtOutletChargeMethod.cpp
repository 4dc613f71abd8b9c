#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

#include <chrono>

namespace gatewaysim::charges {

Reply chargeAtOutlet(const nlohmann::json& body, const SeedMerchant& merchant, ChargesLedger& ledger) {
    if (auto missing = missingField(body, {"merchantRefNum", "amount", "signature"}))
        return declined(400, "Missing field: " + *missing);
    if (!signatureMatches(body, merchant, "PayAtVorek")) return declined(9901, "Invalid signature");
    if (auto refused = checkCoupon(body, ledger, true)) return *refused;
    auto reply = successReply(body, "PayAtVorek");
    // The reference is good for two days.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    reply["expirationTime"] = static_cast<double>(now.count() + 48LL * 3600 * 1000);
    return Reply{200, "application/json", reply.dump()};
}

} // namespace gatewaysim::charges
