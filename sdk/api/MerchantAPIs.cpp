#include "sdk/api/MerchantAPIs.hpp"

namespace vorek {

// Defined here once: an inline definition would be constructed again in every translation unit
// that reads it.
const std::string MerchantAPIs::merchantInfo = "dodeduvo-api/api/merchant/info";
const std::string MerchantAPIs::govsLookUp = "dodeduvo-api/api/lookups/govs";
const std::string MerchantAPIs::regionsLookUp = "be-api/regions?businessEntityId=";
const std::string MerchantAPIs::districtsLookUp = "/be-api/districts/";
const std::string MerchantAPIs::areasLookUp = "/be-api/areas/";
const std::string MerchantAPIs::streetsLookUp = "ECommerceWeb/api/lookups/govs";
const std::string PaymentMethodAPIs::chargePayment = "dodeduvo-api/api/payments/charge";
const std::string PaymentMethodAPIs::validatePromoCode = "dodeduvo-api/api/merchant/promo/coupons/validate";
const std::string PaymentMethodAPIs::getPlans = "ECommerceWeb/api/merchant/installment-plans";

} // namespace vorek
