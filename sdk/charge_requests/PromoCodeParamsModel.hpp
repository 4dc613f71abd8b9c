#pragma once
#include "platform/foundation/Json.hpp"

#include <string>

namespace vorek {

/// The older, field-less promo validation body with its own address builder.
class PromoCodeParamsModel {
  public:
    PromoCodeParamsModel() = default;
    virtual ~PromoCodeParamsModel() = default;

    /// The older validation address: "accountNumber" query item, "+" left as it is.
    static std::string urlToValidateCoupon();
    static std::string getMerchnatAccountNumber();
};

void to_json(platform::Json& j, const PromoCodeParamsModel& body);
void from_json(const platform::Json& j, PromoCodeParamsModel& body);

} // namespace vorek
