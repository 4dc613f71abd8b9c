#pragma once
// The charge body that pays with a saved card's token and the CVV typed at checkout.
#include "platform/foundation/Json.hpp"
#include "sdk/card_requests/PayWithAddress.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class AddressList;
class ChargeItemsParamsModel;
struct ChargeRunState;

class PayWithSelectedCardParams {
public:
    struct Args {
        /// The saved card's token ("" when the card has none).
        std::string cardToken{};
        std::string cvv{};
        /// Below 1 means no installment plan.
        std::int64_t installmentPlanId = 0;
        std::optional<double> amount{};
        bool enable3DS = false;
        std::shared_ptr<AddressList> address{};
    };

    /// Builds the body from the arguments and the run's shared state as it is now.
    explicit PayWithSelectedCardParams(const Args& args);
    /// An empty body (for decoding).
    PayWithSelectedCardParams() = default;
    virtual ~PayWithSelectedCardParams() = default;

    std::optional<std::string> merchantCode;
    std::optional<std::string> merchantRefNum;
    std::optional<std::string> customerProfileId;
    std::optional<std::string> paymentMethod;
    std::optional<std::string> cardToken;
    std::optional<std::string> cvv;
    std::optional<std::string> customerName;
    std::optional<std::string> customerMobile;
    std::optional<std::string> customerEmail;
    std::optional<double> amount;
    std::optional<std::string> payment_description;
    std::optional<std::string> language;
    std::optional<std::string> currencyCode;
    std::optional<std::string> signature;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    std::optional<std::int64_t> installmentPlanId;
    bool enable3DS = false;
    std::int64_t authCaptureModePayment = 0;
    std::optional<std::string> returnUrl;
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
    std::optional<std::string> serviceTypeCode;
    /// The applied coupon (the promo validation body), as the loyalty service holds it.
    std::shared_ptr<platform::Json> voucher;

protected:
    virtual std::string getPaymentDescription(const ChargeRunState& run) const;
    virtual std::string getSignature(const ChargeRunState& run, const std::string& cardToken,
                                     const std::string& cvv, std::int64_t installmentPlanId) const;
};

void to_json(platform::Json& j, const PayWithSelectedCardParams& body);
void from_json(const platform::Json& j, PayWithSelectedCardParams& body);

} // namespace vorek
