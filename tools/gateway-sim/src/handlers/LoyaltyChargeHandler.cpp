// The "Loyalty" charge: signed like every charge (merchantCode, merchantRefNum,
// customerProfileId, "Loyalty", the amount with two decimals, the secure key); the whole payment
// is made in the token's customer's points, at the ledger's point value, on top of any points
// redeemed against the order. A short balance is refused.
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/Piastres.hpp"
#include "tools/gateway-sim/src/SimDigest.hpp"
#include "tools/gateway-sim/src/handlers/ChargeMethods.hpp"
#include "tools/gateway-sim/src/handlers/charges/ChargePricing.hpp"

#include <cstdio>
#include <memory>

namespace gatewaysim {
namespace {
// Missing and null fields give an empty string and add nothing to the signed text; a number gives
// its JSON text, so 123 and "123" sign alike.
std::string text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

} // namespace

// The handler keeps its own shared pointer, so the ledgers live at least as long as the registered
// handler.
void registerLoyaltyCharge(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers) {
    registerChargeMethod(registry, "Loyalty", [ledgers](const ChargeRequest& charge) {
        if (!charge.merchant) return gatewayError(404, "Merchant not found");
        auto amountIt = charge.body.find("amount");
        if (amountIt == charge.body.end() || !amountIt->is_number()) return gatewayError(400, "Amount is missing");
        const double amount = amountIt->get<double>();
        // A negative amount is turned away before pricing, where it would be a payment running
        // backwards; zero passes.
        if (amount < 0) return gatewayError(400, "Amount must not be negative");
        // The method can be a literal because the handler is registered under exactly this value.
        const std::string signedText = charge.merchant->merchantCode + text(charge.body, "merchantRefNum") +
                                       text(charge.body, "customerProfileId") + "Loyalty" + piastresText(amount) +
                                       charge.merchant->secureKey;
        if (!sameDigest(sha256Hex(signedText), text(charge.body, "signature"))) return invalidSignatureReply();

        // The points belong to the customer found from the request; the body's customerProfileId
        // only enters the signature.
        auto customer = ledgers->loyalty()->customerFor(charge.request, charge.seed);
        if (!customer) return gatewayError(401, "Unauthorized");
        // A customer of another merchant gets the same answer as an unseeded merchant.
        if (customer->merchantCode != charge.merchant->merchantCode) return gatewayError(404, "Merchant not found");
        // The account may be omitted, but if sent it must be the customer's own: a mobile of 0123
        // needs accountNumber "10000123".
        auto account = charge.body.find("loyaltyAccount");
        if (account != charge.body.end() &&
            (!account->is_object() || text(*account, "accountTypeCode") != "LYA" ||
             text(*account, "accountNumber") != "1000" + customer->mobile))
            return gatewayError(400, "Loyalty account not found");

        // The default reply says "UNPAID", so the status is replaced. Building it takes a
        // reference number even if the pricing below then refuses the charge.
        auto answer = nlohmann::json::parse(seededChargeReply(charge).body);
        answer["orderStatus"] = "PAID";
        answer["customerMobile"] = customer->mobile;
        charges::Payer payer;
        // Marks the whole payment as made in points, as opposed to points merely redeemed against
        // part of the order.
        payer.paysInPoints = true;
        return charges::priceAndSettle(charge.body, charge.request, charge.seed, *ledgers, "Loyalty", std::move(answer),
                                       payer);
    });
}

} // namespace gatewaysim
