#pragma once
// The card-token endpoint's requests: the save-card body, and the card-list and card-delete URLs.
// Only the list URL is signed; the save body and the delete URL carry no signature.
#include "platform/foundation/Json.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

class CardDetailsModel;

class CardTokenizationParams {
public:
    /// The save body for an entered card, from the run state as it is now.
    explicit CardTokenizationParams(const std::shared_ptr<CardDetailsModel>& card);
    /// An empty body (for decoding).
    CardTokenizationParams() = default;
    virtual ~CardTokenizationParams() = default;

    std::optional<std::string> merchantCode;
    std::optional<std::string> customerProfileId;
    std::optional<std::string> customerMobile;
    std::optional<std::string> customerEmail;
    std::optional<std::string> cardNumber;
    std::optional<std::string> expiryYear;
    std::optional<std::string> expiryMonth;
    std::optional<std::string> cvv;

    /// The card-list URL with the merchant code, profile id and signature; "" when the server
    /// address and path do not form a URL. Query values stay percent-encoded ("+" as "%2B" too),
    /// so no value can add or change a query item.
    static std::string urlToGetCardList();
    /// The card-delete URL for a token, without signature; "" when no URL can be formed.
    static std::string urlToDeleteCard(const std::string& cardToken);

    static std::string getMerchantAccountNumber();
    static std::string getCustomerProfileId();
    /// The list signature: the host's ready signature, or the digest of merchant code, profile id
    /// and secure key.
    static std::string getSignature();
    /// The digest of merchant code, profile id, token and secure key; the delete URL does not send it.
    static std::string getSignatureForDeleteCard(const std::string& cardToken);
};

void to_json(platform::Json& j, const CardTokenizationParams& body);
void from_json(const platform::Json& j, CardTokenizationParams& body);

} // namespace vorek
