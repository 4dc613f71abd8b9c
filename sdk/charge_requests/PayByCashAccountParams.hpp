#pragma once
#include "platform/foundation/Json.hpp"
#include "sdk/card_requests/PayWithAddress.hpp"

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
class PayByCashAccountParams {
  public:
    PayByCashAccountParams(std::optional<double> amount, const std::shared_ptr<AddressList>& address);
    virtual ~PayByCashAccountParams() = default;

    std::optional<std::string> merchantCode, merchantRefNum, customerProfileId, paymentMethod, cardToken, cvv;
    std::optional<std::string> customerName, customerMobile, customerEmail;
    std::optional<double> amount;
    std::optional<std::string> payment_description, language, currencyCode, signature;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    std::optional<std::int64_t> installmentPlanId;
    bool enable3DS = false;
    std::int64_t authCaptureModePayment = 0;
    std::optional<std::string> returnUrl;
    std::optional<PayWithAddress> address;
    /// The chosen delivery option, as the shipping service encodes it.
    std::shared_ptr<platform::Json> deliveryType;
    std::optional<std::string> customerCif, branchCode, scheduledTime;
    std::optional<double> loyaltyPoints, loyaltyPointsMonetary;
    /// Encoded wallet accounts of the customer's loyalty profile.
    std::shared_ptr<platform::Json> loyaltyAccount, cashAccount;
    std::optional<std::string> serviceTypeCode;
    /// The applied voucher, an encoded promo validation body.
    std::shared_ptr<platform::Json> voucher;
    std::optional<std::string> orderPlacementChannel;

  private:
    template <class> friend struct platform::coding::Strict;
    PayByCashAccountParams() = default;
};

void to_json(platform::Json& j, const PayByCashAccountParams& body);
void from_json(const platform::Json& j, PayByCashAccountParams& body);

} // namespace vorek
