#pragma once
// The charge body that pays with a saved card's token and the CVV typed at checkout.
#include "platform/foundation/Json.hpp"
#include "sdk/charge_fields/SavedCardChargeFields.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class AddressList;
class ChargeItemsParamsModel;
struct ChargeRunState;

class PayWithSelectedCardParams : public SavedCardChargeFields {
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

protected:
    virtual std::string getPaymentDescription(const ChargeRunState& run) const;
    virtual std::string getSignature(const ChargeRunState& run, const std::string& cardToken,
                                     const std::string& cvv, std::int64_t installmentPlanId) const;
};

void to_json(platform::Json& j, const PayWithSelectedCardParams& body);
void from_json(const platform::Json& j, PayWithSelectedCardParams& body);

} // namespace vorek
