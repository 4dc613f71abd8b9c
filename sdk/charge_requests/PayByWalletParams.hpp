/*
 * Declares the mobile-wallet charge body, whose public fields are filled either by the
 * constructor, from the run state, or by from_json, and written out by to_json. An optional field
 * keeps "no value" apart from an empty string.
 */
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

// A forward declaration is enough because this header uses the type just through shared_ptr; code
// that looks inside needs the full header.
class AddressList;
class ChargeItemsParamsModel;

/// The mobile-wallet charge body ("MWALLET"): by notification with the wallet number, or by QR without one.
class PayByWalletParams {
  public:
    PayByWalletParams(std::optional<std::string> debitMobileWalletNo, std::optional<double> amount,
                      const std::shared_ptr<AddressList>& address);
    virtual ~PayByWalletParams() = default;

    std::optional<std::string> merchantCode, merchantRefNum, customerProfileId, paymentMethod;
    std::optional<std::string> customerName, customerMobile, customerEmail;
    std::optional<double> amount;
    std::optional<std::string> currencyCode, payment_description, language;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    std::optional<std::string> signature, debitMobileWalletNo;
    std::optional<PayWithAddress> address;
    /// The chosen delivery option, as the shipping service encodes it.
    std::shared_ptr<platform::Json> deliveryType;
    std::optional<std::string> customerCif, branchCode, scheduledTime;

  private:
    // Lets Strict reach the private default constructor, which makes an empty body without reading
    // the run state.
    template <class> friend struct platform::coding::Strict;
    PayByWalletParams() = default;
};

void to_json(platform::Json& j, const PayByWalletParams& body);
void from_json(const platform::Json& j, PayByWalletParams& body);

} // namespace vorek
