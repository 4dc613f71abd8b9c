/*
 * Fixes the method "CashOnDelivery" and the channel "app" for the shared order body, which does
 * the rest; the casts pick the base JSON overloads, so these functions don't call themselves.
 */
#include "sdk/charge_requests/PayByCashOnDeliveryParams.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

PayByCashOnDeliveryParams::PayByCashOnDeliveryParams(std::optional<double> amount, const std::shared_ptr<AddressList>& address)
    : OrderChargeBody(amount, address, "CashOnDelivery", "app") {}

void to_json(platform::Json& j, const PayByCashOnDeliveryParams& body) { to_json(j, static_cast<const OrderChargeBody&>(body)); }
void from_json(const platform::Json& j, PayByCashOnDeliveryParams& body) { from_json(j, static_cast<OrderChargeBody&>(body)); }

} // namespace vorek
