#pragma once
#include "sdk/charge_requests/OrderChargeBody.hpp"

namespace vorek {

/// The cash-on-delivery charge body ("CashOnDelivery"): the order is placed now and paid on delivery.
class PayByCashOnDeliveryParams : public OrderChargeBody {
  public:
    PayByCashOnDeliveryParams(std::optional<double> amount, const std::shared_ptr<AddressList>& address);

  private:
    template <class> friend struct platform::coding::Strict;
    PayByCashOnDeliveryParams() = default;
};

void to_json(platform::Json& j, const PayByCashOnDeliveryParams& body);
void from_json(const platform::Json& j, PayByCashOnDeliveryParams& body);

} // namespace vorek
