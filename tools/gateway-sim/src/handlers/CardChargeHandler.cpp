// The gateway's card charges. The signature is checked from the body's own fields, in the order
// of each kind of card charge:
//   saved card:   merchantCode merchantRefNum customerProfileId paymentMethod amount(%.2f, in piastres) cardToken cvv
//                 [installmentPlanId, or else returnUrl when enable3DS] secureKey
//   card number:  merchantCode merchantRefNum customerProfileId paymentMethod amount cardNumber
//                 cardExpiryYear cardExpiryMonth cvv [installmentPlanId] [returnUrl when enable3DS] secureKey
//   entered card (no "language" key): merchantCode merchantRefNum customerProfileId paymentMethod
//                 amount cardNumber cardExpiryYear cardExpiryMonth cvv secureKey
// With 3-D Secure asked for, the charge waits for the access page "acs/authenticate", which takes
// the charge (spends its coupon, debits its points) and sends the payer on to the return URL with
// the charge result in its query; asked again for a step it decided, it answers the same.
// A card number, expiry or CVV that no issuer would take is refused first (CardChecks.hpp).
// Seeded "cardOutcomes" name card numbers that the issuer declines, or whose 3-D Secure step
// fails (the charge still asks for the step; the return page then carries the failure).
#include "tools/gateway-sim/src/handlers/CardChargeHandler.hpp"

#include "tools/gateway-sim/src/CardChecks.hpp"
#include "tools/gateway-sim/src/CardVault.hpp"
#include "tools/gateway-sim/src/Piastres.hpp"
#include "tools/gateway-sim/src/handlers/ChargeMethods.hpp"
#include "tools/gateway-sim/src/handlers/charges/ChargePricing.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/SimDigest.hpp"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

namespace gatewaysim {
namespace {

std::string text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

bool flag(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

std::string planText(const nlohmann::json& body) {
    auto it = body.find("installmentPlanId");
    if (it == body.end() || !it->is_number_integer() || it->get<long long>() < 1) return {};
    return std::to_string(it->get<long long>());
}

Reply declined(const std::string& description, int status = 9901) {
    nlohmann::json body = {{"type", "ChargeResponse"},
                           {"code", std::to_string(status)},
                           {"statusCode", status},
                           {"statusDescription", description}};
    return Reply{200, "application/json", body.dump()};
}

struct CardOutcome {
    std::string outcome;  // "declined" or "authenticationFailed"
    int statusCode = 9901;
    std::string statusDescription;
};

std::optional<CardOutcome> seededOutcome(const SeedData& seed, const std::string& cardNumber) {
    if (cardNumber.empty()) return std::nullopt;
    for (const auto& entry : seed.section("cardOutcomes")) {
        if (!entry.is_object() || text(entry, "cardNumber") != cardNumber) continue;
        return CardOutcome{text(entry, "outcome"), entry.value("statusCode", 9901), text(entry, "statusDescription")};
    }
    return std::nullopt;
}


std::string percentEncoded(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out.push_back(static_cast<char>(c));
        else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// The access page: the payer authenticated, so the charge is taken now (its coupon spent, its
// points debited), and the payer goes back to the return URL with the result, or with the
// refusal of a charge that can no longer be taken (its coupon spent by another charge meanwhile).
// A request for a step the page has already decided (its answer lost on the way, the GET sent
// again) gets the same answer, and nothing more is taken.
Reply authenticate(const RecordedRequest& request, const SeedData& seed, Ledgers& ledgers) {
    auto answer = CardVault::of(seed).authenticate(request.queryValue("transactionId").value_or(""),
                                                   [&](PendingAuthentication& pending) {
        if (pending.settle) {
            if (auto refused = pending.settle(ledgers, seed)) {
                const auto body = nlohmann::json::parse(refused->body, nullptr, false);
                pending.result["statusCode"] = body.is_object() ? body.value("statusCode", refused->status) : refused->status;
                pending.result["statusDescription"] = body.is_object() ? body.value("statusDescription", "") : "";
            }
        }
        std::string location = pending.returnUrl + (pending.returnUrl.find('?') == std::string::npos ? "?" : "&");
        bool first = true;
        for (const auto& [key, value] : pending.result.items()) {
            if (!first) location += "&";
            first = false;
            location += key + "=" + percentEncoded(value.is_string() ? value.get<std::string>() : value.dump());
        }
        Reply reply{302, "text/html", "<html><body>Authenticated</body></html>"};
        reply.headers.emplace_back("Location", location);
        return reply;
    });
    return answer ? *answer : gatewayError(404, "Unknown authentication");
}

} // namespace

std::optional<Reply> cardCharge(const RecordedRequest& request, const nlohmann::json& body, const SeedData& seed,
                                Ledgers& ledgers) {
    const bool savedCard = body.contains("cardToken");
    const bool cardNumber = body.contains("cardNumber");
    if (!savedCard && !cardNumber) return std::nullopt;
    const bool enteredCard = cardNumber && !body.contains("language");

    const std::string merchantCode = text(body, "merchantCode");
    const SeedMerchant* merchant = seed.merchant(merchantCode);
    if (!merchant) return gatewayError(404, "Merchant not found");
    auto amountIt = body.find("amount");
    if (amountIt == body.end() || !amountIt->is_number()) return gatewayError(400, "Amount is missing");
    const std::string amount = piastresText(amountIt->get<double>());

    const bool secure = flag(body, "enable3DS");
    std::string signedText = merchantCode + text(body, "merchantRefNum") + text(body, "customerProfileId") +
                             text(body, "paymentMethod") + amount;
    if (savedCard) {
        signedText += text(body, "cardToken") + text(body, "cvv");
        signedText += !planText(body).empty() ? planText(body) : (secure ? text(body, "returnUrl") : "");
    } else {
        signedText += text(body, "cardNumber") + text(body, "cardExpiryYear") + text(body, "cardExpiryMonth") + text(body, "cvv");
        if (!enteredCard) signedText += planText(body) + (secure ? text(body, "returnUrl") : "");
    }
    if (!sameDigest(sha256Hex(signedText + merchant->secureKey), text(body, "signature"))) return invalidSignatureReply();

    const std::string profileId = text(body, "customerProfileId");
    std::optional<VaultCard> stored;
    if (savedCard && !(stored = CardVault::of(seed).find(merchantCode, profileId, text(body, "cardToken"))))
        return declined("Card token not found");
    // The branded Mirtals card is paid with its token alone; every other card needs its CVV.
    const bool cvvless = stored && stored->brand == "Mirtals Card";
    // The card's own data is checked as an issuer's gateway checks it; a saved card has only its CVV.
    std::optional<CardRefusal> refused;
    if (savedCard && !cvvless) refused = cardchecks::cvv(text(body, "cvv"));
    if (!savedCard)
        refused = cardchecks::card(text(body, "cardNumber"), text(body, "cardExpiryMonth"), text(body, "cardExpiryYear"),
                                   text(body, "cvv"));
    if (refused) return declined(refused->description, refused->code);
    const auto outcome = seededOutcome(seed, stored ? stored->cardNumber : text(body, "cardNumber"));
    if (outcome && outcome->outcome == "declined") return declined(outcome->statusDescription, outcome->statusCode);
    // Every card charge pays the merchant's card fee, whichever code it is sent under.
    auto priced = charges::priceCharge(body, seed, "PayUsingCC", ledgers.charges(seed), ledgers.loyalty()->pointValue(seed));
    if (priced.refusal) return *priced.refusal;
    const bool authenticationFails = secure && !enteredCard && outcome && outcome->outcome == "authenticationFailed";

    static std::atomic<long> nextReference{7000001};
    nlohmann::json result = {{"type", "ChargeResponse"},
                             {"statusCode", 200},
                             {"statusDescription", "Operation done successfully"},
                             {"referenceNumber", std::to_string(nextReference++)},
                             {"merchantRefNumber", text(body, "merchantRefNum")},
                             {"customerProfileId", profileId},
                             {"paymentMethod", "PayUsingCC"}};
    charges::putAmounts(result, priced.quote);
    const std::string reference = text(result, "referenceNumber");
    // Without 3-D Secure the charge is taken when it is accepted.
    if (!secure || enteredCard) {
        if (auto refused = charges::settle(priced.quote, {}, request, reference, ledgers, seed)) return *refused;
        return Reply{200, "application/json", result.dump()};
    }
    // With it, nothing is taken until the payer authenticates: one who closes the step has spent
    // no coupon and no points, and may pay again. A coupon spent already is refused at once.
    const auto& coupon = priced.quote.coupon;
    if (coupon && coupon->singleUse && ledgers.charges(seed).isSpent(coupon->code))
        return charges::declined(409, "Coupon already used");

    PendingAuthentication pending{text(body, "returnUrl"), result, nullptr};
    if (authenticationFails) {
        pending.result["statusCode"] = outcome->statusCode;
        pending.result["statusDescription"] = outcome->statusDescription;
    } else {
        pending.settle = [quote = priced.quote, request, reference](Ledgers& charged, const SeedData& seeded) {
            return charges::settle(quote, {}, request, reference, charged, seeded);
        };
    }
    const std::string transaction = CardVault::of(seed).holdForAuthentication(std::move(pending));
    const std::string host = CardVault::of(seed).accessPageHost(request.header("Host").value_or("127.0.0.1"));
    nlohmann::json reply = result;
    reply["statusDescription"] = "Authentication required";
    reply["nextAction"] = {{"redirectUrl", "http://" + host + "/acs/authenticate?transactionId=" + transaction},
                           {"type", "THREE_D_SECURE"}};
    return Reply{200, "application/json", reply.dump()};
}

void registerCardAuthentication(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers) {
    // Saved-card and card-number charges send "CARD"; an entered card sends the merchant's method.
    // "PayUsingCC" is shared with the AVL transfer and has its one handler with the other charges,
    // which hands every body that is no transfer to cardCharge.
    registerChargeMethod(registry, "CARD", [ledgers](const ChargeRequest& charge) {
        if (auto reply = cardCharge(charge.request, charge.body, charge.seed, *ledgers)) return *reply;
        return gatewayError(400, "Card data missing");
    });
    registry.add("GET", "acs/authenticate", [ledgers](const RecordedRequest& request, const SeedData& seed) {
        return authenticate(request, seed, *ledgers);
    });
}

} // namespace gatewaysim
