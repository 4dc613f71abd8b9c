/*
 * Turns a typed request body into JSON, posts it and brings the answer back as a reply or an
 * error. The three senders share encodedBody on the way out and part on the way back: send decodes
 * into the type the caller names, sendCharge adds the charge checks and reports to chargeAnswered,
 * and sendUndecoded hands on the JSON itself. In each of them an error from post keeps the body
 * from being read.
 */
#pragma once
// The common post-and-decode road of the payment service, for the .cpp files that define its
// operations (it brings in the full JSON library). See PaymentInfo.hpp.
#include "sdk/api/APIHeader.hpp"
#include "sdk/api/EncodableDictionary.hpp"
#include "sdk/services/PaymentInfo.hpp"
#include "sdk/api/ServiceDecoding.hpp"

#include <utility>

namespace vorek {

namespace detail {
// A body that cannot be encoded becomes a null pointer, which the senders pass to post unchanged.
// The JSON is shared and const, so it can outlive the call without being altered.
template <class Body>
std::shared_ptr<const platform::Json> encodedBody(const Body& body) {
    auto encoded = dictionary(body);
    return encoded ? std::make_shared<const platform::Json>(std::move(*encoded)) : nullptr;
}
} // namespace detail

// Returns null exactly when decoding fails, and only then writes to error. On success error keeps
// its earlier value, so callers enter with it null.
template <class T>
std::shared_ptr<T> PaymentInfo::decodeBody(const std::shared_ptr<const platform::Json>& dictionary,
                                           const std::optional<std::string>& data, std::shared_ptr<VorekError>& error) {
    auto decoded = decodeReply<T>(dictionary, data);
    if (!decoded) {
        error = decoded.error();
        return nullptr;
    }
    return std::make_shared<T>(std::move(*decoded));
}

// Body is deduced from the argument, but callers name Reply themselves, as in
// send<PromoCodeResponseModel>.
template <class Reply, class Body>
void PaymentInfo::send(const std::string& address, const Body& body, std::optional<platform::HttpHeaders> headers,
                       ReplyCompletion<Reply> completion) {
    post(address, detail::encodedBody(body), std::move(headers),
         [completion = std::move(completion)](std::shared_ptr<const platform::Json> dictionary,
                                              std::optional<std::string> data, std::shared_ptr<VorekError> error) {
             if (error) return completion(nullptr, error);
             auto reply = decodeBody<Reply>(dictionary, data, error);
             completion(reply, error);
         });
}

// Use this only where the answer must be a charge. A reply that decodes but names no charge is
// turned into an error.
template <class Body>
void PaymentInfo::sendCharge(const Body& body, ChargeCompletion completion) {
    post(chargeAddress(), detail::encodedBody(body), APIHeader::getAPIHeader(),
         [completion = std::move(completion)](std::shared_ptr<const platform::Json> dictionary,
                                              std::optional<std::string> data, std::shared_ptr<VorekError> error) {
             std::shared_ptr<PaymentChargeResponse> response;
             if (!error) {
                 response = decodeBody<PaymentChargeResponse>(dictionary, data, error);
                 // A successful status whose body is no charge answer: what the gateway did is unread.
                 if (error) error->setAnswerLost(true);
             }
             // Decoding alone is not enough. Dropping the response here keeps the rule that the
             // completion never gets a response together with this error.
             if (response && !namesCharge(*response)) {
                 response = nullptr;
                 error = responseCouldNotBeParsedError();
             }
             // Covers both an error that post already marked as lost and the mark set above, so
             // callers see one kind of error for an unknown outcome.
             if (error && error->answerLost()) error = outcomeUnknownError();
             // Must run before the completion, because the next line moves both pointers away.
             chargeAnswered(response, error);
             completion(std::move(response), std::move(error));
         });
}

// The any holds a platform::Json by value. It is also empty when the request succeeds without a
// dictionary, so an empty any does not by itself mean failure; callers must look at the error.
template <class Body>
void PaymentInfo::sendUndecoded(const std::string& address, const Body& body, std::optional<platform::HttpHeaders> headers,
                                AnyCompletion completion) {
    post(address, detail::encodedBody(body), std::move(headers),
         [completion = std::move(completion)](std::shared_ptr<const platform::Json> dictionary, auto,
                                              std::shared_ptr<VorekError> error) {
             if (error) return completion(std::any(), error);
             completion(dictionary ? std::any(*dictionary) : std::any(), nullptr);
         });
}

} // namespace vorek
