/*
 * Builds the promo validation address from the configured server address, the validation path and
 * the merchant's account number; the body has no fields, so it's written as {} and reading it
 * changes nothing.
 */
#include "sdk/charge_requests/PromoCodeParamsModel.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/APIConstants.hpp"
#include "sdk/api/RequestAddress.hpp"
#include "sdk/api/URLExtensions.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/api/MerchantAPIs.hpp"

namespace vorek {

std::string PromoCodeParamsModel::getMerchnatAccountNumber() {
    const auto& merchant = SDKInitializeModel::shared()->merchant;
    return merchant ? merchant->merchantCode().value_or("") : std::string();
}

std::string PromoCodeParamsModel::urlToValidateCoupon() {
    auto url = parseRequestAddress(VorekSDKConfigurationManager::shared()->getServerAddress() +
                                         PaymentMethodAPIs::validatePromoCode);
    // An address that can't be parsed gives an empty string, which callers have to check for.
    if (!url) return "";
    appendQueryItem(*url, APIConstants::accountNumber, getMerchnatAccountNumber());
    return url->absoluteString();
}

void to_json(platform::Json& j, const PromoCodeParamsModel&) { j = platform::Json::object(); }
void from_json(const platform::Json&, PromoCodeParamsModel&) {}

} // namespace vorek
