#pragma once
#include "platform/foundation/Json.hpp"
#include "sdk/charge_fields/PayWithAddress.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::coding {
template <class T> struct Strict;
}

namespace vorek {

class AddressList;
class ChargeItemsParamsModel;

/// The body shared by the charges that place an order to be paid later, at the door or at an outlet:
/// they differ only in the payment method they send and sign, and in the placement channel.
class OrderChargeBody {
  public:
    virtual ~OrderChargeBody() = default;

    std::optional<std::string> merchantCode, merchantRefNum, customerProfileId, customerMobile, customerEmail;
    std::optional<std::string> customerName, paymentMethod;
    std::optional<double> amount;
    std::optional<std::string> currencyCode, payment_description;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    std::optional<std::string> signature;
    std::optional<PayWithAddress> address;
    /// The chosen delivery option, as the shipping service encodes it.
    std::shared_ptr<platform::Json> deliveryType;
    std::optional<std::string> language, branchCode, serviceTypeCode, customerCif, scheduledTime;
    /// The applied voucher, an encoded promo validation body.
    std::shared_ptr<platform::Json> voucher;
    std::optional<std::string> orderPlacementChannel;

  protected:
    OrderChargeBody(std::optional<double> amount, const std::shared_ptr<AddressList>& address,
                    const std::string& method, std::optional<std::string> placementChannel);
    OrderChargeBody() = default;
};

void to_json(platform::Json& j, const OrderChargeBody& body);
void from_json(const platform::Json& j, OrderChargeBody& body);

} // namespace vorek
