#pragma once
// The charge body that pays an order with the customer's loyalty points ("Loyalty").
#include "platform/foundation/Json.hpp"
#include "sdk/charge_fields/PayWithAddress.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::coding {
template <class T>
struct Strict;
}

namespace vorek {

class AddressList;
class ChargeItemsParamsModel;
struct ChargeRunState;

/// Pay-by-loyalty charge body; absent fields are left out of the JSON object.
class PayByLoyaltyParams {
public:
    /// Builds the body from the order amount, the chosen address and the run's shared state as
    /// it is now (run state, configuration, loyalty redemption state, selected courier).
    PayByLoyaltyParams(std::optional<double> amount, const std::shared_ptr<AddressList>& address);
    virtual ~PayByLoyaltyParams() = default;

    std::optional<std::string> merchantCode;
    std::optional<std::string> merchantRefNum;
    std::optional<std::string> customerProfileId;
    std::optional<std::string> customerMobile;
    std::optional<std::string> customerEmail;
    std::optional<std::string> customerName;
    std::optional<std::string> paymentMethod;
    std::optional<double> amount;
    std::optional<std::string> currencyCode;
    std::optional<std::string> payment_description;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    std::optional<std::string> signature;
    std::optional<PayWithAddress> address;
    /// The chosen courier's delivery option, as the shipping service encodes it.
    std::shared_ptr<platform::Json> deliveryType;
    std::optional<std::string> customerCif;
    std::optional<std::string> branchCode;
    std::optional<std::string> scheduledTime;
    std::optional<double> loyaltyPoints;
    std::optional<double> loyaltyPointsMonetary;
    /// The customer's loyalty wallet account, as the loyalty service encodes it.
    std::shared_ptr<platform::Json> loyaltyAccount;
    /// The applied coupon (the promo validation body), as the loyalty service encodes it.
    std::shared_ptr<platform::Json> voucher;
    std::optional<std::string> language;
    std::optional<std::string> serviceTypeCode;
    std::optional<std::string> orderPlacementChannel;

    virtual void encode(platform::Json& j) const;

protected:
    PayByLoyaltyParams() = default;
    virtual std::string getPaymentDescription(const ChargeRunState& run) const;
    virtual std::string getSignature(const ChargeRunState& run) const;

    template <class T>
    friend struct platform::coding::Strict;
};

void to_json(platform::Json& j, const PayByLoyaltyParams& body);
void from_json(const platform::Json& j, PayByLoyaltyParams& body);

} // namespace vorek
