/*
 * Builds the card-token requests from the run's shared state and, for saving, an entered card. The
 * constructor fills the save body, which to_json and from_json carry to and from JSON; the two URL
 * functions are static and need no body. Both URLs go through one helper that adds query items to
 * the server address and gives an empty string when that address does not parse. The constructor
 * reads a single capture of the run state, while each static getter takes its own.
 */
#include "sdk/card_requests/CardTokenizationParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/URLComponents.hpp"
#include "sdk/api/APIConstants.hpp"
#include "sdk/api/RequestAddress.hpp"
#include "sdk/card_manager/CardDetailsModel.hpp"
#include "sdk/card_manager/CardManagerConstants.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"

#include <utility>
#include <vector>

namespace vorek {
using namespace platform::coding;

namespace {

// A null card and an unset field both give an empty string, so the four card fields of the save
// body are set even when nothing was entered.
std::string cardValue(const std::shared_ptr<CardDetailsModel>& card,
                      std::optional<std::string> CardDetailsModel::*field) {
    return card ? ((*card).*field).value_or("") : "";
}

// The server address followed directly by the card-token path, with the items added in order.
std::string cardTokenURL(const std::vector<std::pair<CardTokenizationAPIKeys, std::string>>& items) {
    const std::string base = ChargeRequestSupport::serverAddress() + CardTokenizationAPIs::cardToken;
    const auto url = parseRequestAddress(base);
    if (!url) return "";
    auto components = std::optional(platform::URLComponents::fromURL(*url));
    // Items already in the base address's query stay ahead of the new ones: with one there, the
    // list URL gets four items and the delete URL three.
    auto query = components->queryItems().value_or(std::vector<platform::URLQueryItem>{});
    for (const auto& [key, value] : items) query.push_back(platform::URLQueryItem{rawValue(key), value});
    // The query encoding writes "+" as "%2B" too: a form-reading gateway never sees a space.
    components->setQueryItems(query);
    return components->string();
}

} // namespace

CardTokenizationParams::CardTokenizationParams(const std::shared_ptr<CardDetailsModel>& card) {
    const ChargeRunState run = ChargeRunState::capture();
    merchantCode = run.merchantCode.value_or("");
    // Stays optional, unlike the merchant code and contact fields: a run without a profile id
    // leaves it unset instead of empty.
    customerProfileId = run.customerProfileId;
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    cardNumber = cardValue(card, &CardDetailsModel::cardNumber);
    expiryYear = cardValue(card, &CardDetailsModel::cardExpiryYear);
    expiryMonth = cardValue(card, &CardDetailsModel::cardExpiryMonth);
    cvv = cardValue(card, &CardDetailsModel::cvv);
}

std::string CardTokenizationParams::urlToGetCardList() {
    // Each getter captures the run state anew, so that state has to stay the same across the three
    // calls for the signature to cover the values sent beside it.
    return cardTokenURL({{CardTokenizationAPIKeys::merchantCode, getMerchantAccountNumber()},
                         {CardTokenizationAPIKeys::customerProfileId, getCustomerProfileId()},
                         {CardTokenizationAPIKeys::signature, getSignature()}});
}

std::string CardTokenizationParams::urlToDeleteCard(const std::string& cardToken) {
    return cardTokenURL({{CardTokenizationAPIKeys::merchantCode, getMerchantAccountNumber()},
                         {CardTokenizationAPIKeys::cardToken, cardToken}});
}

std::string CardTokenizationParams::getMerchantAccountNumber() {
    return ChargeRunState::capture().merchantCode.value_or("");
}

std::string CardTokenizationParams::getCustomerProfileId() {
    return ChargeRunState::capture().customerProfileId.value_or("");
}

// The merchant code goes in before the profile id and the secure key comes in at finish; another
// order would give another digest.
std::string CardTokenizationParams::getSignature() {
    const ChargeRunState run = ChargeRunState::capture();
    SignatureText text;
    text.add(run.merchantCode).add(run.customerProfileId);
    return ChargeRequestSupport::signature(run, text.finish(run.secureKey));
}

// Same text as the list signature with the token added after the profile id.
std::string CardTokenizationParams::getSignatureForDeleteCard(const std::string& cardToken) {
    const ChargeRunState run = ChargeRunState::capture();
    SignatureText text;
    text.add(run.merchantCode).add(run.customerProfileId).add(cardToken);
    return ChargeRequestSupport::signature(run, text.finish(run.secureKey));
}

// Assigning a new object first drops whatever j held before.
void to_json(platform::Json& j, const CardTokenizationParams& b) {
    j = platform::Json::object();
    putOptional(j, "merchantCode", b.merchantCode);
    putOptional(j, "customerProfileId", b.customerProfileId);
    putOptional(j, "customerMobile", b.customerMobile);
    putOptional(j, "customerEmail", b.customerEmail);
    putOptional(j, "cardNumber", b.cardNumber);
    putOptional(j, "expiryYear", b.expiryYear);
    putOptional(j, "expiryMonth", b.expiryMonth);
    putOptional(j, "cvv", b.cvv);
}

// Reads the same eight keys that to_json writes; a key renamed in one has to be renamed in the
// other.
void from_json(const platform::Json& j, CardTokenizationParams& b) {
    optional(j, "merchantCode", b.merchantCode);
    optional(j, "customerProfileId", b.customerProfileId);
    optional(j, "customerMobile", b.customerMobile);
    optional(j, "customerEmail", b.customerEmail);
    optional(j, "cardNumber", b.cardNumber);
    optional(j, "expiryYear", b.expiryYear);
    optional(j, "expiryMonth", b.expiryMonth);
    optional(j, "cvv", b.cvv);
}

} // namespace vorek
