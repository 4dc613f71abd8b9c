#pragma once
// Names shared by the request builders.

namespace vorek {

struct APIConstants {
    /// The query item that carries the merchant's account number.
    static constexpr const char* accountNumber = "accountNumber";
};

struct CardTokenizationAPIs {
    /// The card-token endpoint, joined to the server address with no separator.
    static constexpr const char* cardToken = "dodeduvo-api/api/cards/cardToken";
};

} // namespace vorek
