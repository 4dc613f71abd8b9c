/*
 * Builds the request address for a merchant's instalment plans from the current server address and
 * the launch merchant code. The code is read anew on each URL call, so the accountNumber field of
 * a record, set when the record was made, has no effect on the URL.
 */
#include "sdk/installments/GetInstallmentParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/URL.hpp"
#include "sdk/api/APIConstants.hpp"
#include "sdk/api/RequestAddress.hpp"
#include "sdk/api/URLExtensions.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/api/MerchantAPIs.hpp"

namespace vorek {

GetInstallmentParams::GetInstallmentParams() : accountNumber(getMerchantAccountNumber()) {}

std::string GetInstallmentParams::getMerchantAccountNumber() {
    auto merchant = SDKInitializeModel::shared()->merchant;
    return merchant && merchant->merchantCode() ? *merchant->merchantCode() : std::string();
}

std::string GetInstallmentParams::urlToGetInstallments() {
    auto url = parseRequestAddress(VorekSDKConfigurationManager::shared()->getServerAddress() + PaymentMethodAPIs::getPlans);
    if (!url) return {};
    appendQueryItem(*url, APIConstants::accountNumber, getMerchantAccountNumber());
    std::string text = url->absoluteString();
    std::string out;
    // A plus sign is legal in a query, but form decoding reads it as a space, so it is escaped: a
    // code of A+1 ends as accountNumber=A%2B1. The loop covers the whole address, not just the
    // query.
    for (char c : text) out += c == '+' ? std::string("%2B") : std::string(1, c);
    return out;
}

void to_json(platform::Json& j, const GetInstallmentParams& v) {
    j = platform::Json::object();
    platform::coding::putOptional(j, "accountNumber", v.accountNumber);
}

void from_json(const platform::Json& j, GetInstallmentParams& v) {
    platform::coding::optional(j, "accountNumber", v.accountNumber);
}

} // namespace vorek
