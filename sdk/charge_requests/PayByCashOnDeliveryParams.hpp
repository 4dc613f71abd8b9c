#pragma once
#include "platform/foundation/Json.hpp"
#include "sdk/card_requests/PayWithAddress.hpp"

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

/// The cash-on-delivery charge body ("CashOnDelivery"): the order is placed now and paid on delivery.
class PayByCashOnDeliveryParams {
  public:
    PayByCashOnDeliveryParams(std::optional<double> amount, const std::shared_ptr<AddressList>& address);
    virtual ~PayByCashOnDeliveryParams() = default;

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

  private:
    template <class> friend struct platform::coding::Strict;
    PayByCashOnDeliveryParams() = default;
};

void to_json(platform::Json& j, const PayByCashOnDeliveryParams& body);
void from_json(const platform::Json& j, PayByCashOnDeliveryParams& body);

} // namespace vorek
