#pragma once
// Endpoint paths, appended unchanged directly behind the configured server address (which is
// expected to end with "/"; the two look-up paths that start with "/" are used as they are).
#include <string>

namespace vorek {

struct MerchantAPIs {
    static inline const std::string merchantInfo = "dodeduvo-api/api/merchant/info";
    static inline const std::string govsLookUp = "dodeduvo-api/api/lookups/govs";
    static inline const std::string regionsLookUp = "be-api/regions?businessEntityId=";
    static inline const std::string districtsLookUp = "/be-api/districts/";
    static inline const std::string areasLookUp = "/be-api/areas/";
    static inline const std::string streetsLookUp = "ECommerceWeb/api/lookups/govs";
};

struct PaymentMethodAPIs {
    static inline const std::string chargePayment = "dodeduvo-api/api/payments/charge";
    static inline const std::string validatePromoCode = "dodeduvo-api/api/merchant/promo/coupons/validate";
    static inline const std::string getPlans = "ECommerceWeb/api/merchant/installment-plans";
};

} // namespace vorek
