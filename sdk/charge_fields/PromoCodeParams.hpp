#pragma once
#include "platform/foundation/Json.hpp"
#include "sdk/charge_fields/PurchaseItemsParamsModel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::coding {
template <class T> struct Strict;
}

namespace vorek {

/// The promo-code validation body; once validated it is also the voucher that later charges carry.
class PromoCodeParams {
  public:
    /// Reads the language, the cart and the merchant once, now: a kept voucher holds these values.
    PromoCodeParams(std::optional<std::string> coupon, std::optional<std::string> partnerId,
                    std::optional<double> amount);
    virtual ~PromoCodeParams() = default;

    std::optional<std::string> language;
    std::optional<std::string> coupon;
    std::optional<std::string> partnerId;
    std::optional<std::vector<std::shared_ptr<PurchaseItemsParamsModel>>> purchaseItems;
    std::optional<double> purchaseAmount;

    /// The validation address, with the merchant's account number as "merchantAccNo" and every "+" as "%2B".
    static std::string urlToValidatePromoCode();

  private:
    template <class> friend struct platform::coding::Strict;
    PromoCodeParams() = default;

    virtual std::vector<std::shared_ptr<PurchaseItemsParamsModel>> getPurchaseItems();
    static std::string getMerchantAccountNumber();
};

void to_json(platform::Json& j, const PromoCodeParams& body);
void from_json(const platform::Json& j, PromoCodeParams& body);

} // namespace vorek
