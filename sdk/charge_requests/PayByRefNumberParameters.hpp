#pragma once
#include "sdk/charge_requests/OrderChargeBody.hpp"

namespace vorek {

/// The pay-at-outlet charge body ("PayAtVorek"): the gateway answers with a reference number to pay later; it names no placement channel.
class PayByRefNumberParameters : public OrderChargeBody {
  public:
    PayByRefNumberParameters(std::optional<double> amount, const std::shared_ptr<AddressList>& address);

  private:
    template <class> friend struct platform::coding::Strict;
    PayByRefNumberParameters() = default;
};

void to_json(platform::Json& j, const PayByRefNumberParameters& body);
void from_json(const platform::Json& j, PayByRefNumberParameters& body);

} // namespace vorek
