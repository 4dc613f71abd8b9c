// "dodeduvo-api/api/cards/cardToken": the customer's saved cards. GET lists them (signed with
// SHA-256 of merchant code, profile id and secure key), POST tokenises a card (refusing one whose
// number, expiry or CVV no issuer would take, CardChecks.hpp), DELETE removes one.
// Every call must carry the bearer token of a seeded customer, and only that customer's cards
// are listed, saved or deleted.
#include "tools/gateway-sim/src/CardChecks.hpp"
#include "tools/gateway-sim/src/CardVault.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/SimDigest.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace gatewaysim {
namespace {

constexpr const char* kPath = "dodeduvo-api/api/cards/cardToken";

// Reads one field of the body as text. A missing key and a value that is no string both come back
// empty, so a card number sent as a JSON number reaches the card checks as "" and not as its
// digits.
std::string text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Finds the customer behind the request. Searching backwards from position 0 makes rfind a plain
// prefix test, case and space included, and substr(7) then drops the seven characters of "Bearer
// ". A missing header reads as empty and gives null, which list, save and remove each answer with
// 401 before they look at anything else.
const SeedCustomer* caller(const RecordedRequest& request, const SeedData& seed) {
    auto auth = request.header("Authorization").value_or("");
    if (auth.rfind("Bearer ", 0) != 0) return nullptr;
    return seed.customerByToken(auth.substr(7));
}

// The shape a stored card has in both the list and the save reply: the last four digits stand in
// for the number.
nlohmann::json cardJson(const VaultCard& card) {
    return {{"brand", card.brand}, {"creationDate", card.creationDate}, {"lastFourDigits", card.lastFourDigits},
            {"token", card.token}};
}

// Takes the body by value so that the two status fields can be added to the caller's literal; a
// field of the same name already in it would be overwritten.
Reply ok(nlohmann::json body) {
    body["statusCode"] = 200;
    body["statusDescription"] = "Operation done successfully";
    return Reply{200, "application/json", body.dump()};
}

Reply list(const RecordedRequest& request, const SeedData& seed) {
    const SeedCustomer* customer = caller(request, seed);
    if (!customer) return gatewayError(401, "Unauthorized");
    const std::string merchantCode = request.queryValue("merchantCode").value_or("");
    const std::string profileId = request.queryValue("customerProfileId").value_or("");
    const SeedMerchant* merchant = seed.merchant(merchantCode);
    if (!merchant) return gatewayError(404, "Merchant not found");
    // The signature covers the profile id as sent, before it is compared with the token's
    // customer, so a request wrong in both gets 400 and not 403. An absent signature is compared
    // as an empty string.
    if (!sameDigest(sha256Hex(merchantCode + profileId + merchant->secureKey), request.queryValue("signature").value_or("")))
        return gatewayError(400, "Invalid signature");
    // A matching signature shows only that the sender holds the merchant's key. This comparison
    // ties the listed cards to the signed-in customer; without it, a correctly signed request
    // could list the cards of another profile.
    if (profileId != customer->customerProfileId) return gatewayError(403, "Customer does not match the token");
    nlohmann::json cards = nlohmann::json::array();
    for (const auto& card : CardVault::of(seed).cards(merchantCode, profileId)) cards.push_back(cardJson(card));
    return ok({{"type", "CardTokenListResponse"}, {"cards", cards}});
}

// A card the gateway will not keep: its own code and words in the error body.
Reply refusedCard(const CardRefusal& refusal) {
    // The code goes out twice, as a string and as a number, while the HTTP status stays 400
    // whatever the code is.
    nlohmann::json body = {{"type", "error"},
                           {"code", std::to_string(refusal.code)},
                           {"statusCode", refusal.code},
                           {"statusDescription", refusal.description}};
    return Reply{400, "application/json", body.dump()};
}

Reply save(const RecordedRequest& request, const SeedData& seed) {
    const SeedCustomer* customer = caller(request, seed);
    if (!customer) return gatewayError(401, "Unauthorized");
    // With exceptions turned off, malformed JSON gives a discarded value, which is no object, so
    // it takes the same 400 as an array or a bare number.
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) return gatewayError(400, "Body is not a JSON object");
    const std::string merchantCode = text(body, "merchantCode");
    if (!seed.merchant(merchantCode)) return gatewayError(404, "Merchant not found");
    // The profile id may be left out of the body, but one that is present must be the token's.
    if (body.contains("customerProfileId") && text(body, "customerProfileId") != customer->customerProfileId)
        return gatewayError(403, "Customer does not match the token");
    const std::string number = text(body, "cardNumber");
    if (auto refused = cardchecks::card(number, text(body, "expiryMonth"), text(body, "expiryYear"), text(body, "cvv")))
        return refusedCard(*refused);
    // The card is filed under the token's customer whether or not the body named a profile. Expiry
    // and CVV serve the check above and are not handed to the vault.
    VaultCard card = CardVault::of(seed).save(merchantCode, customer->customerProfileId, number);
    return ok({{"type", "CardTokenResponse"}, {"card", cardJson(card)}});
}

Reply remove(const RecordedRequest& request, const SeedData& seed) {
    const SeedCustomer* customer = caller(request, seed);
    if (!customer) return gatewayError(401, "Unauthorized");
    const std::string merchantCode = request.queryValue("merchantCode").value_or("");
    if (!seed.merchant(merchantCode)) return gatewayError(404, "Merchant not found");
    // The profile id comes from the bearer token and not from the query, so the look-up is
    // confined to the caller's own cards.
    if (!CardVault::of(seed).remove(merchantCode, customer->customerProfileId, request.queryValue("cardToken").value_or("")))
        return gatewayError(404, "Card not found");
    return ok({{"type", "CardTokenDeleteResponse"}});
}

} // namespace

void registerCardToken(RouteRegistry& registry) {
    registry.add("GET", kPath, list);
    registry.add("POST", kPath, save);
    registry.add("DELETE", kPath, remove);
}

} // namespace gatewaysim
