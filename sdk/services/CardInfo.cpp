/*
 * Serves the customer's saved cards through three gateway calls: list, tokenise and delete. Each
 * operation builds its request, hands it to ApiManager and turns the reply into one call of the
 * caller's completion, with either a result or an error. Only the list operation uses the cache,
 * which is stamped with the run generation it was filled in and is ignored once that generation
 * has moved on. Saving and deleting do not touch the cache, so a caller that wants it to reflect
 * them has to update it through setSavedCards.
 */
#include "sdk/services/CardInfo.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/api/APIConstants.hpp"
#include "sdk/api/APIHeader.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/api/EncodableDictionary.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"
#include "sdk/api/ErrorObject.hpp"
#include "sdk/card_manager/CardDetails.hpp"
#include "sdk/card_requests/CardTokenizationParams.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/RunGeneration.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

namespace vorek {
namespace {

// Replies that arrive without a body or do not decode still end the caller's wait.
std::shared_ptr<VorekError> unreadableReply() {
    return VorekError::make(rawValue(ErrorCode::responseCouldNotBeParsed),
                            rawValue(ErrorMessages::responseCouldNotBeParsed));
}

// A missing body and one that does not decode give the same empty result, which callers report as
// unreadableReply.
std::optional<CardDetails> decodeReply(const std::optional<std::string>& data) {
    if (!data) return std::nullopt;
    auto decoded = platform::coding::decode<CardDetails>(std::string_view(*data));
    if (!decoded) return std::nullopt;
    return std::move(decoded.value());
}

// A reply that names a status other than success in its body did not delete the card, whatever
// its HTTP status said.
std::shared_ptr<VorekError> refusedInBody(const std::optional<std::string>& data) {
    if (!data) return nullptr;
    auto body = ErrorObject::decode(std::string_view(*data));
    // A null result means no refusal was found, so a delete whose body is missing, undecodable or
    // without a status still counts as done once the client has reported no error.
    if (!body) return nullptr;
    const auto& status = body.value()->statusCode();
    if (!status || *status == rawValue(VorekSDKStatusCode::success)) return nullptr;
    return VorekError::make(ErrorObject::getErrorCode(*body.value()), ErrorObject::getErrorMessage(*body.value()));
}

} // namespace

std::shared_ptr<CardInfo> CardInfo::shared() {
    static std::shared_ptr<CardInfo> instance = [] {
        auto created = std::make_shared<CardInfo>();
        // The hook holds only a weak pointer, so registering it does not keep the object alive.
        platform::RunReset::registerHook("vorek.CardInfo", [weak = std::weak_ptr(created)] {
            if (auto info = weak.lock()) info->setSavedCards(std::nullopt);
        });
        return created;
    }();
    return instance;
}

std::optional<std::vector<SavedCard>> CardInfo::savedCards() const {
    // A list stored in generation 3 reads as absent once the current generation is 4, even though
    // the old list is still held in the member.
    if (cacheGeneration_ != RunGeneration::current()) return std::nullopt;
    return savedCards_;
}

void CardInfo::setSavedCards(std::optional<std::vector<SavedCard>> cards) {
    // Kept for the launch the caller works for, and only while its work is live (see LaunchRun).
    if (!LaunchRun::workIsLive()) return;
    // The list and its generation are written together; a new list under an old stamp would read
    // as absent. When the check above returns early, both keep their former values.
    savedCards_ = std::move(cards);
    cacheGeneration_ = RunGeneration::current();
}

void CardInfo::fetchSavedCards(CardsCompletion completion) {
    // An empty cached list does not count as a hit, so a customer without cards causes a request
    // on each call. On a hit the completion runs before this method returns, so callers must be
    // ready for that.
    if (auto cached = savedCards(); cached && !cached->empty()) {
        completion(cached, nullptr);
        return;
    }
    // The reply handler captures a plain this, so the object has to outlive the request; the
    // instance from shared() is held by a static for the life of the program.
    ApiManager::makeApiCall(
        CardTokenizationParams::urlToGetCardList(), platform::HttpMethod::Get, platform::Json::object(),
        APIHeader::getAPIHeader(),
        [this, completion](std::shared_ptr<const platform::Json>, std::optional<std::string> data,
                                       std::shared_ptr<VorekError> error) {
            if (error) return completion(std::nullopt, error);
            auto reply = decodeReply(data);
            if (!reply) return completion(std::nullopt, unreadableReply());
            // Handled inside the launch that asked: kept for it alone, and not for one already
            // closed, whose screen only publishes the list (setSavedCards).
            setSavedCards(reply->cards);
            // Runs even when setSavedCards declined to keep the list, so the caller gets its
            // answer either way.
            completion(reply->cards, nullptr);
        });
}

void CardInfo::saveCard(const std::shared_ptr<CardDetailsModel>& card, CardCompletion completion) {
    auto body = dictionary(CardTokenizationParams(card));
    // If the card cannot be encoded, the completion runs before this method returns and no request
    // is sent.
    if (!body) return completion(std::nullopt, unreadableReply());
    ApiManager::makeApiCall(
        VorekSDKConfigurationManager::shared()->getServerAddress() + CardTokenizationAPIs::cardToken,
        platform::HttpMethod::Post, *body, APIHeader::getAPIHeader(),
        [completion](std::shared_ptr<const platform::Json>, std::optional<std::string> data,
                     std::shared_ptr<VorekError> error) {
            if (error) return completion(std::nullopt, error);
            auto reply = decodeReply(data);
            // A save that names no card did not give the customer a card to pay with.
            if (!reply || !reply->cardDetails) return completion(std::nullopt, unreadableReply());
            // While the cache holds cards, fetchSavedCards keeps answering from it in this run,
            // without this new card, until the caller updates it.
            completion(reply->cardDetails, nullptr);
        });
}

void CardInfo::deleteCard(const std::optional<SavedCard>& card, StatusCompletion completion) {
    const std::string token = card ? card->token.value_or("") : "";
    ApiManager::makeApiCall(CardTokenizationParams::urlToDeleteCard(token), platform::HttpMethod::Delete,
                            platform::Json::object(), APIHeader::getAPIHeader(),
                            [completion](std::shared_ptr<const platform::Json>, std::optional<std::string> data,
                                         std::shared_ptr<VorekError> error) {
                                if (error) return completion(std::nullopt, error);
                                // Checked after the client's own error and before reporting
                                // success, because a reply can arrive without an error and still
                                // carry a refusal in its body.
                                if (auto refused = refusedInBody(data)) return completion(std::nullopt, refused);
                                completion(VorekSDKStatusCode::success, nullptr);
                            });
}

} // namespace vorek
