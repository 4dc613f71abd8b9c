/*
 * Charges a card for a transfer to the wallet named in the body's customProperties list. The
 * handler checks the fields, the signature, the wallet number and then the card, so the first
 * failure decides the reply, and nothing is priced or settled before all four have passed.
 * isAvlTransfer looks only at the shape of the body and is meant to run before the handler.
 */
#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

#include "tools/gateway-sim/src/CardChecks.hpp"

namespace gatewaysim::charges {
namespace {
// The first entry with a matching key wins; no match gives "", the same as an empty value. The
// const lookup needs customProperties to exist, which the missingField check ensures.
std::string property(const nlohmann::json& body, const std::string& key) {
    for (const auto& p : body["customProperties"])
        if (p.is_object() && text(p, "key") == key) return text(p, "value");
    return {};
}
} // namespace

bool isAvlTransfer(const nlohmann::json& body) {
    auto it = body.find("customProperties");
    return it != body.end() && it->is_array();
}

Reply chargeAvlTransfer(const ChargeRequest& charge, const SeedMerchant& merchant, Ledgers& ledgers) {
    const nlohmann::json& body = charge.body;
    if (auto missing = missingField(body, {"merchantRefNum", "amount", "signature", "cardNumber", "cardExpiryYear",
                                           "cardExpiryMonth", "cvv", "customProperties"}))
        return declined(400, "Missing field: " + *missing);
    // The card pieces join the signed text in this order, so swapping year and month would break
    // every signature.
    if (!signatureMatches(
            body, merchant, "PayUsingCC",
            {text(body, "cardNumber"), text(body, "cardExpiryYear"), text(body, "cardExpiryMonth"), text(body, "cvv")}))
        return declined(9901, "Invalid signature");
    const std::string wallet = property(body, "beneficiaryWalletNumber");
    if (wallet.empty()) return declined(400, "Beneficiary wallet number is missing");
    if (auto refused = cardchecks::card(text(body, "cardNumber"), text(body, "cardExpiryMonth"),
                                        text(body, "cardExpiryYear"), text(body, "cvv")))
        return declined(refused->code, refused->description);
    auto reply = successReply(body, "PayUsingCC");
    reply["statusDescription"] = "Transferred to wallet " + wallet;
    // The transfer is paid by card: the card method's fee applies.
    return priceAndSettle(body, charge.request, charge.seed, ledgers, "PayUsingCC", std::move(reply));
}

} // namespace gatewaysim::charges
