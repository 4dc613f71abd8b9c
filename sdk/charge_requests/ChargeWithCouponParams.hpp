/*
 * Declares a charge body with a nested coupon validation request. The public constructor fills it
 * from the run state and the caller's coupon data, after which the free JSON functions write it
 * out or read one back.
 */
#pragma once
#include "platform/foundation/Json.hpp"
#include "sdk/charge_fields/PayWithAddress.hpp"
#include "sdk/charge_requests/CouponValidationRequestModel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::coding {
template <class T> struct Strict;
}

namespace vorek {

// The address list appears here just as a shared pointer parameter, so its full definition is not
// needed.
class AddressList;
class ChargeItemsParamsModel;

/// A charge that carries its own coupon validation request, under the launch merchant's payment method.
class ChargeWithCouponParams {
  public:
    ChargeWithCouponParams(std::optional<std::string> coupon, std::optional<std::string> partnerId,
                           std::optional<double> amount, const std::shared_ptr<AddressList>& address);
    virtual ~ChargeWithCouponParams() = default;

    std::optional<std::string> merchantCode, merchantRefNum, customerProfileId, customerMobile, customerEmail;
    std::optional<std::string> customerName, paymentMethod;
    std::optional<double> amount;
    std::optional<std::string> currencyCode, payment_description;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    std::optional<std::string> signature;
    // Held by value, so copying the body copies the request, though the purchase items inside it
    // remain shared.
    std::optional<CouponValidationRequestModel> coupon;
    // Set only when the constructor receives a non-null address.
    std::optional<PayWithAddress> address;
    /// The chosen delivery option, as the shipping service encodes it.
    std::shared_ptr<platform::Json> deliveryType;
    std::optional<std::string> customerCif, branchCode, scheduledTime, orderPlacementChannel;

  private:
    // Gives the Strict template access to the private default constructor below, which other code
    // cannot call.
    template <class> friend struct platform::coding::Strict;
    ChargeWithCouponParams() = default;

    // Static because it depends on nothing but the lines passed in, which lets the constructor
    // call it while the body is still being filled.
    static std::vector<std::shared_ptr<PurchaseItemsParamsModel>>
    getPurchaseItems(const std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>>& lines);
};

void to_json(platform::Json& j, const ChargeWithCouponParams& body);
void from_json(const platform::Json& j, ChargeWithCouponParams& body);

} // namespace vorek
