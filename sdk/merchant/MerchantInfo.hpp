#pragma once
// Fetches the launching merchant's information from the gateway: the record whose payment
// methods, fee rules and shipping mode drive the checkout. Nothing is cached; every call is one
// request, and every completion runs once, on the main queue.
#include "sdk/api/VorekError.hpp"
#include "sdk/merchant/Merchant.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class MerchantInfo {
public:
    using MerchantCompletion = std::function<void(std::shared_ptr<Merchant>, std::shared_ptr<VorekError>)>;
    using PaymentMethodsCompletion =
        std::function<void(std::optional<std::vector<std::shared_ptr<PaymentMethods>>>, std::shared_ptr<VorekError>)>;
    using ShippingCompletion = std::function<void(std::optional<bool>, std::shared_ptr<VorekError>)>;

    static std::shared_ptr<MerchantInfo> shared();
    virtual ~MerchantInfo() = default;

    /// GETs the merchant information and decodes it. A reply that cannot be decoded, or has no
    /// body, completes with error 102 "Response could not be parsed".
    virtual void getMerchantInfo(MerchantCompletion completion);
    /// The fetched record's payment methods (absent when the record has none).
    virtual void getAvailablePaymentMethods(PaymentMethodsCompletion completion);
    /// Whether the merchant ships ("Mandatory" exactly); shows the progress indicator meanwhile.
    virtual void isMerchantSupportsShipping(ShippingCompletion completion);
    /// The request address: server address, path, and "accountNumber" with the launch merchant
    /// code escaped once (only letters and digits stay as they are); empty when it does not parse.
    virtual std::string urlToGetMerchantInfo();
};

} // namespace vorek
