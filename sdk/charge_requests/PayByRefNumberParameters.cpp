/*
 * Fixes the method "PayAtVorek" and gives the shared order body no placement channel; the casts
 * make the JSON functions call the base overloads and not themselves.
 */
#include "sdk/charge_requests/PayByRefNumberParameters.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

PayByRefNumberParameters::PayByRefNumberParameters(std::optional<double> amount, const std::shared_ptr<AddressList>& address)
    : OrderChargeBody(amount, address, "PayAtVorek", std::nullopt) {}

void to_json(platform::Json& j, const PayByRefNumberParameters& body) { to_json(j, static_cast<const OrderChargeBody&>(body)); }
void from_json(const platform::Json& j, PayByRefNumberParameters& body) { from_json(j, static_cast<OrderChargeBody&>(body)); }

} // namespace vorek
