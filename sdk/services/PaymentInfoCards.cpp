// The payment service's card charges.
#include "sdk/card_manager/CardDetailsModel.hpp"
#include "sdk/card_requests/ChargePaymentParamsModel.hpp"
#include "sdk/card_requests/PayWithClearCardParams.hpp"
#include "sdk/card_requests/PayWithSelectedCardParams.hpp"
#include "sdk/services/PaymentInfoRoad.hpp"
#include "sdk/core/AddressList.hpp"

namespace vorek {

// Both pointers go to the params as they are, with no null check here. The amount may be absent,
// and PayWithClearCardParams receives it as absent rather than as zero.
void PaymentInfo::payWithClearCard(std::shared_ptr<CardDetailsModel> card, std::optional<double> amount,
                                   std::shared_ptr<AddressList> address, ChargeCompletion completion) {
    // The params object is a temporary. sendCharge turns it into JSON before it calls post, and
    // the callback there captures the completion alone, so the object need not live until the
    // answer comes.
    sendCharge(PayWithClearCardParams(card, amount, address), std::move(completion));
}

// Takes a plain bool for enable3DS, so the caller must decide; payUsingCardNumber lets it stay
// unset.
void PaymentInfo::payWithSelectedCardToken(const SavedCard& card, const std::string& cvv, std::int64_t installmentPlanId,
                                           std::optional<double> amount, bool enable3DS,
                                           std::shared_ptr<AddressList> address, ChargeCompletion completion) {
    // The token of a saved card is optional, so a fallback string stands in when it is absent and
    // the charge still goes out.
    sendCharge(PayWithSelectedCardParams({.cardToken = card.token.value_or(""),
                                          .cvv = cvv,
                                          .installmentPlanId = installmentPlanId,
                                          .amount = amount,
                                          .enable3DS = enable3DS,
                                          .address = std::move(address)}),
               std::move(completion));
}

// Sends the same body as payUsingCardNumber. The overload without a card builds
// PayByCashAccountParams instead, so the argument list decides which request is made.
void PaymentInfo::payUsingCashAccount(std::optional<SavedCard> card, std::int64_t installmentPlanId,
                                      std::optional<bool> enable3DS, std::optional<double> amount,
                                      std::shared_ptr<AddressList> address, ChargeCompletion completion) {
    payUsingCardNumber(std::move(card), installmentPlanId, enable3DS, amount, std::move(address), std::move(completion));
}

// An absent card or an unset enable3DS reaches the params as absent, not as a default.
void PaymentInfo::payUsingCardNumber(std::optional<SavedCard> card, std::int64_t installmentPlanId,
                                     std::optional<bool> enable3DS, std::optional<double> amount,
                                     std::shared_ptr<AddressList> address, ChargeCompletion completion) {
    // Designated initialisers must follow the order in which the fields are declared, so keep this
    // order when adding one.
    sendCharge(ChargePaymentParamsModel({.card = std::move(card),
                                         .installmentPlanId = installmentPlanId,
                                         .enable3DS = enable3DS,
                                         .amount = amount,
                                         .address = std::move(address)}),
               std::move(completion));
}

} // namespace vorek
