#pragma once
// The merchant object of the message-style request envelopes.
#include "platform/foundation/Json.hpp"

#include <optional>
#include <string>

namespace vorek {

struct PaymentOptionsMerchant {
    std::optional<std::string> accountNumber;

    /// The run's launch merchant code, or the empty text when the run has none.
    static PaymentOptionsMerchant forCurrentRun();
};

void to_json(platform::Json& j, const PaymentOptionsMerchant& merchant);
void from_json(const platform::Json& j, PaymentOptionsMerchant& merchant);

} // namespace vorek
