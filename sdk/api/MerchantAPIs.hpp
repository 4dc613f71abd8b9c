#pragma once
// Endpoint paths, appended unchanged directly behind the configured server address (which is
// expected to end with "/"; the two look-up paths that start with "/" are used as they are).
#include <string>

namespace vorek {

struct MerchantAPIs {
    static const std::string merchantInfo;
    static const std::string govsLookUp;
    static const std::string regionsLookUp;
    static const std::string districtsLookUp;
    static const std::string areasLookUp;
    static const std::string streetsLookUp;
};

struct PaymentMethodAPIs {
    static const std::string chargePayment;
    static const std::string validatePromoCode;
    static const std::string getPlans;
};

} // namespace vorek
