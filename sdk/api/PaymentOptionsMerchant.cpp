#include "sdk/api/PaymentOptionsMerchant.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/SDKInitializeModel.hpp"

namespace vorek {

PaymentOptionsMerchant PaymentOptionsMerchant::forCurrentRun() {
    auto merchant = SDKInitializeModel::shared()->merchant;
    return PaymentOptionsMerchant{merchant ? merchant->merchantCode().value_or("") : std::string()};
}

void to_json(platform::Json& j, const PaymentOptionsMerchant& merchant) {
    j = platform::Json::object();
    platform::coding::putOptional(j, "accountNumber", merchant.accountNumber);
}

void from_json(const platform::Json& j, PaymentOptionsMerchant& merchant) {
    platform::coding::optional(j, "accountNumber", merchant.accountNumber);
}

} // namespace vorek
