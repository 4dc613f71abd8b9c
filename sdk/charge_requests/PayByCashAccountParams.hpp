#pragma once
#include "platform/foundation/Json.hpp"
#include "sdk/charge_fields/SavedCardChargeFields.hpp"

#include <cstdint>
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

/// The cash-account charge body ("CashAccount"): paid from the customer's "SDA" wallet account, with
/// any points being redeemed and the applied voucher alongside.
class PayByCashAccountParams : public SavedCardChargeFields {
  public:
    PayByCashAccountParams(std::optional<double> amount, const std::shared_ptr<AddressList>& address);

    /// The customer's encoded "SDA" wallet account from the loyalty profile.
    std::shared_ptr<platform::Json> cashAccount;
    std::optional<std::string> orderPlacementChannel;

  private:
    template <class> friend struct platform::coding::Strict;
    PayByCashAccountParams() = default;
};

void to_json(platform::Json& j, const PayByCashAccountParams& body);
void from_json(const platform::Json& j, PayByCashAccountParams& body);

} // namespace vorek
