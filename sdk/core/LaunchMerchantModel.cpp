/*
 * Builds the merchant, registers its secure key with the console as a secret and maps the record
 * to and from JSON. The key enters through the constructor or setSecureKey, and both register it,
 * so decoding is covered too because it calls the setter.
 */
#include "sdk/core/LaunchMerchantModel.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

LaunchMerchantModel::LaunchMerchantModel(std::optional<std::string> merchantCode,
                                         std::optional<std::string> merchantRefNum, std::optional<std::string> secureKey)
    : merchantCode_(std::move(merchantCode)), merchantRefNum_(std::move(merchantRefNum)), secureKey_(std::move(secureKey)) {
    // The constructor fills the field directly instead of calling the virtual setter, so it has to
    // register the key itself.
    if (secureKey_) platform::Console::addSecret(*secureKey_);
}

void LaunchMerchantModel::setSecureKey(std::optional<std::string> v) {
    secureKey_ = std::move(v);
    // Reads the field, since `v` has been moved from. An absent key clears the field and registers
    // nothing.
    if (secureKey_) platform::Console::addSecret(*secureKey_);
}

void to_json(platform::Json& j, const LaunchMerchantModel& m) {
    using namespace platform::coding;
    j = platform::Json::object();
    putOptional(j, "merchantCode", m.merchantCode());
    putOptional(j, "merchantRefNum", m.merchantRefNum());
    putOptional(j, "paymentMethod", m.paymentMethod());
    putOptional(j, "secureKey", m.secureKey());
    putOptional(j, "branch", m.branch());
    putOptional(j, "branchCode", m.branchCode());
    putOptional(j, "serviceType", m.serviceType());
}

void from_json(const platform::Json& j, LaunchMerchantModel& m) {
    using namespace platform::coding;
    std::optional<std::string> v;
    optional(j, "merchantCode", v);
    m.setMerchantCode(v);
    optional(j, "merchantRefNum", v);
    m.setMerchantRefNum(v);
    // The payment method is an enum, so it needs a holder of its own type beside the shared text
    // one.
    std::optional<PaymentMethod> method;
    optional(j, "paymentMethod", method);
    m.setPaymentMethod(method);
    optional(j, "secureKey", v);
    // Goes through the setter on purpose: writing the field directly would skip the console
    // registration.
    m.setSecureKey(v);
    optional(j, "branch", v);
    m.setBranch(v);
    optional(j, "branchCode", v);
    m.setBranchCode(v);
    optional(j, "serviceType", v);
    m.setServiceType(v);
}

} // namespace vorek
