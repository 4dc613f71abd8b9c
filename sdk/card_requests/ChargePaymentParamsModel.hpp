/*
 * Declares a charge body that is either built whole from Args and the run state or left empty and
 * filled by from_json. The fields are public and hold what goes into the JSON, apart from the four
 * marked below. Changing a signed field after construction does not renew the signature, which is
 * computed once in the constructor.
 */
#pragma once
// The charge body that pays with a card number typed into the checkout's card-entry row.
#include "platform/foundation/Json.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/charge_fields/PayWithAddress.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

// Forward declarations are enough here, since these types appear only behind references and shared
// pointers; code that looks inside them needs their own headers.
class AddressList;
class ChargeItemsParamsModel;
struct ChargeRunState;

class ChargePaymentParamsModel {
public:
    struct Args {
        // Without a card, the four card fields become empty strings.
        std::optional<SavedCard> card{};
        /// 0 or less means no installment plan.
        std::int64_t installmentPlanId = 0;
        // Absent means the same as false.
        std::optional<bool> enable3DS{};
        // Absent is charged as 0.
        std::optional<double> amount{};
        std::shared_ptr<AddressList> address{};
    };

    /// Builds the body from the arguments and the run's shared state as it is now.
    explicit ChargePaymentParamsModel(const Args& args);
    /// An empty body (for decoding).
    ChargePaymentParamsModel() = default;
    virtual ~ChargePaymentParamsModel() = default;

    std::optional<std::string> merchantCode;
    std::optional<std::string> customerName;
    std::optional<std::string> customerMobile;
    std::optional<std::string> customerEmail;
    std::optional<std::string> customerProfileId;
    std::optional<std::string> cardNumber;
    std::optional<std::string> cardExpiryYear;
    std::optional<std::string> cardExpiryMonth;
    std::optional<std::string> cvv;
    std::optional<std::string> merchantRefNum;
    // The amount after conversion by the constructor, not the caller's raw argument.
    std::optional<double> amount;
    std::optional<std::string> currencyCode;
    std::optional<std::string> language;
    // Four fields the gateway never sees: not coded, never set.
    std::optional<std::string> itemId;
    std::optional<std::string> charge_description;
    std::optional<double> price;
    std::optional<std::string> quantity;
    std::optional<std::string> signature;
    std::optional<std::string> paymentMethod;
    std::optional<std::string> payment_description;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    // Moves together with the next two fields: the constructor sets true, false and a URL, or
    // leaves all three unset.
    std::optional<bool> enable3DS;
    std::optional<bool> authCaptureModePayment;
    std::optional<std::string> returnUrl;
    std::optional<std::int64_t> installmentPlanId;
    std::optional<PayWithAddress> address;
    // Copies of the body share this Json object, because copying the body copies only the pointer.
    std::shared_ptr<platform::Json> deliveryType;
    std::optional<std::string> customerCif;
    std::optional<std::string> branchCode;
    std::optional<std::string> scheduledTime;
    std::optional<std::string> serviceTypeCode;
    std::optional<double> loyaltyPoints;
    std::optional<double> loyaltyPointsMonetary;
    std::shared_ptr<platform::Json> loyaltyAccount;

protected:
    // Both hooks are called from the constructor, where an override in a derived class is not yet
    // reached.
    virtual std::string getPaymentDescription(const ChargeRunState& run) const;
    virtual std::string getSignature(const ChargeRunState& run, const std::optional<SavedCard>& card,
                                     std::int64_t installmentPlanId) const;
};

void to_json(platform::Json& j, const ChargePaymentParamsModel& body);
void from_json(const platform::Json& j, ChargePaymentParamsModel& body);

} // namespace vorek
