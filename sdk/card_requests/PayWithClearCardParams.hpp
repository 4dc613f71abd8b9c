#pragma once
// The charge body that pays with a card just entered (number, expiry, CVV), signed under the
// merchant's own payment method.
#include "platform/foundation/Json.hpp"
#include "sdk/charge_fields/PayWithAddress.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class AddressList;
class CardDetailsModel;
class ChargeItemsParamsModel;
struct ChargeRunState;

class PayWithClearCardParams {
public:
    /// Builds the body from the entered card, the amount, the address and the run's shared state.
    PayWithClearCardParams(const std::shared_ptr<CardDetailsModel>& card, std::optional<double> amount,
                           const std::shared_ptr<AddressList>& address);
    /// An empty body (for decoding).
    PayWithClearCardParams() = default;
    virtual ~PayWithClearCardParams() = default;

    std::optional<std::string> merchantCode;
    std::optional<std::string> merchantRefNum;
    std::optional<std::string> customerProfileId;
    std::optional<std::string> cardNumber;
    std::optional<std::string> cardExpiryYear;
    std::optional<std::string> cardExpiryMonth;
    std::optional<std::string> cvv;
    std::optional<std::string> customerMobile;
    std::optional<std::string> customerEmail;
    std::optional<std::string> paymentMethod;
    std::optional<double> amount;
    std::optional<std::string> currencyCode;
    std::optional<std::string> payment_description;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    std::optional<std::string> signature;
    std::optional<PayWithAddress> address;
    std::shared_ptr<platform::Json> deliveryType;
    std::optional<std::string> customerCif;
    std::optional<std::string> branchCode;
    std::optional<std::string> scheduledTime;
    std::optional<double> loyaltyPoints;
    std::optional<double> loyaltyPointsMonetary;
    std::shared_ptr<platform::Json> loyaltyAccount;
    std::shared_ptr<platform::Json> voucher;

protected:
    virtual std::string getPaymentDescription(const ChargeRunState& run) const;
    virtual std::string getSignature(const ChargeRunState& run, const std::shared_ptr<CardDetailsModel>& card,
                                     std::optional<double> amount) const;
};

void to_json(platform::Json& j, const PayWithClearCardParams& body);
void from_json(const platform::Json& j, PayWithClearCardParams& body);

} // namespace vorek
