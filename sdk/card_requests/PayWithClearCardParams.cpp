/*
 * Builds and signs the charge body for a card entered in full, with the run's shared state
 * supplying the merchant, customer and order values. The constructor takes one capture, copies the
 * fields and calls getSignature, which works from its arguments alone. There is no installment
 * plan or 3DS return URL in this body, so neither is part of the signed text. The JSON functions
 * then translate between the fields and the gateway's keys.
 */
#include "sdk/card_requests/PayWithClearCardParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/card_manager/CardDetailsModel.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"

namespace vorek {
using namespace platform::coding;

namespace {
// Gives an empty string for a null card as well as for an unset field. The body and the signed
// text both read the card through this function, so they treat missing values alike.
std::string clearCardValue(const std::shared_ptr<CardDetailsModel>& card,
                      std::optional<std::string> CardDetailsModel::*field) {
    return card ? ((*card).*field).value_or("") : "";
}
} // namespace

PayWithClearCardParams::PayWithClearCardParams(const std::shared_ptr<CardDetailsModel>& card,
                                               std::optional<double> amountArg,
                                               const std::shared_ptr<AddressList>& addressArg) {
    // Taken once and reused below; a second capture could pick up changed state and let the signed
    // values drift from the fields.
    const ChargeRunState run = ChargeRunState::capture();
    merchantCode = run.merchantCode.value_or("");
    merchantRefNum = run.merchantRefNum.value_or("");
    // Left unset when the run has no profile id, as with customerCif and branchCode below, while
    // the merchant code and contact fields fall back to empty strings.
    customerProfileId = run.customerProfileId;
    cardNumber = clearCardValue(card, &CardDetailsModel::cardNumber);
    cardExpiryYear = clearCardValue(card, &CardDetailsModel::cardExpiryYear);
    cardExpiryMonth = clearCardValue(card, &CardDetailsModel::cardExpiryMonth);
    cvv = clearCardValue(card, &CardDetailsModel::cvv);
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    customerCif = run.customerCif;
    branchCode = run.branchCode;
    // Comes straight from the run and stays unset if the run has none. The signature reads the
    // same run field, so the two have to be changed together.
    paymentMethod = run.paymentMethod;
    amount = ChargeRequestSupport::chargedAmount(amountArg.value_or(0));
    currencyCode = run.currency;
    payment_description = getPaymentDescription(run);
    chargeItems = run.chargeItems;
    scheduledTime = run.scheduledTime;
    // Reads no member of this object, so its place among the assignments does not matter; the run,
    // card and amount passed in decide the result.
    signature = getSignature(run, card, amountArg);
    // The address is built only from a non-null pointer; otherwise the field stays unset.
    if (addressArg) address = PayWithAddress(addressArg);
    deliveryType = ChargeRequestSupport::deliveryOption(run);
    // One call yields the three loyalty values, so they belong to the same run capture. The
    // voucher is not among them and is copied from the run separately.
    const auto loyalty = ChargeRequestSupport::loyaltyFields(run);
    loyaltyPoints = loyalty.loyaltyPoints;
    loyaltyAccount = loyalty.loyaltyAccount;
    loyaltyPointsMonetary = loyalty.loyaltyPointsMonetary;
    voucher = run.loyalty.voucher;
}

// Uses the charge items alone; the other run values have no effect on the description.
std::string PayWithClearCardParams::getPaymentDescription(const ChargeRunState& run) const {
    return ChargeRequestSupport::firstLineDescription(run.chargeItems);
}

// The order is part of the digest: merchant code, reference number, profile id, payment method,
// amount, then number, year, month and CVV. A card expiring in month "05" of year "27" adds "27"
// first and "05" second, and the secure key comes in at finish.
std::string PayWithClearCardParams::getSignature(const ChargeRunState& run, const std::shared_ptr<CardDetailsModel>& card,
                                                 std::optional<double> amountArg) const {
    // A signature prepared by the host ends the method here, before the text is put together, so
    // the card values do not affect it.
    if (ChargeRequestSupport::hasReadySignature(run)) return *run.readySignature;
    SignatureText text;
    text.add(run.merchantCode)
        .add(run.merchantRefNum)
        .add(run.customerProfileId)
        .add(run.paymentMethod)
        .add(ChargeRequestSupport::amountText(amountArg.value_or(0)))
        .add(clearCardValue(card, &CardDetailsModel::cardNumber))
        .add(clearCardValue(card, &CardDetailsModel::cardExpiryYear))
        .add(clearCardValue(card, &CardDetailsModel::cardExpiryMonth))
        .add(clearCardValue(card, &CardDetailsModel::cvv));
    return ChargeRequestSupport::signature(run, text.finish(run.secureKey));
}

// Here too payment_description, address and deliveryType go out under other names, and the voucher
// is written as "couponValidationRequest". The object assigned first replaces any earlier content
// of j.
void to_json(platform::Json& j, const PayWithClearCardParams& b) {
    j = platform::Json::object();
    putOptional(j, "merchantCode", b.merchantCode);
    putOptional(j, "merchantRefNum", b.merchantRefNum);
    putOptional(j, "customerProfileId", b.customerProfileId);
    putOptional(j, "cardNumber", b.cardNumber);
    putOptional(j, "cardExpiryYear", b.cardExpiryYear);
    putOptional(j, "cardExpiryMonth", b.cardExpiryMonth);
    putOptional(j, "cvv", b.cvv);
    putOptional(j, "customerMobile", b.customerMobile);
    putOptional(j, "customerEmail", b.customerEmail);
    putOptional(j, "paymentMethod", b.paymentMethod);
    putOptional(j, "amount", b.amount);
    putOptional(j, "currencyCode", b.currencyCode);
    putOptional(j, "description", b.payment_description);
    putOptional(j, "chargeItems", b.chargeItems);
    putOptional(j, "signature", b.signature);
    putOptional(j, "selectedShippingAddress", b.address);
    putOptional(j, "selectedDeliveryType", b.deliveryType);
    putOptional(j, "customerCif", b.customerCif);
    putOptional(j, "branchCode", b.branchCode);
    putOptional(j, "scheduledTime", b.scheduledTime);
    putOptional(j, "loyaltyPoints", b.loyaltyPoints);
    putOptional(j, "loyaltyPointsMonetary", b.loyaltyPointsMonetary);
    putOptional(j, "loyaltyAccount", b.loyaltyAccount);
    putOptional(j, "couponValidationRequest", b.voucher);
}

// Mirrors the keys of to_json, renamed ones included. Decoding restores the stored signature
// without comparing it with the other fields.
void from_json(const platform::Json& j, PayWithClearCardParams& b) {
    optional(j, "merchantCode", b.merchantCode);
    optional(j, "merchantRefNum", b.merchantRefNum);
    optional(j, "customerProfileId", b.customerProfileId);
    optional(j, "cardNumber", b.cardNumber);
    optional(j, "cardExpiryYear", b.cardExpiryYear);
    optional(j, "cardExpiryMonth", b.cardExpiryMonth);
    optional(j, "cvv", b.cvv);
    optional(j, "customerMobile", b.customerMobile);
    optional(j, "customerEmail", b.customerEmail);
    optional(j, "paymentMethod", b.paymentMethod);
    optional(j, "amount", b.amount);
    optional(j, "currencyCode", b.currencyCode);
    optional(j, "description", b.payment_description);
    optional(j, "chargeItems", b.chargeItems);
    optional(j, "signature", b.signature);
    optional(j, "selectedShippingAddress", b.address);
    optional(j, "selectedDeliveryType", b.deliveryType);
    optional(j, "customerCif", b.customerCif);
    optional(j, "branchCode", b.branchCode);
    optional(j, "scheduledTime", b.scheduledTime);
    optional(j, "loyaltyPoints", b.loyaltyPoints);
    optional(j, "loyaltyPointsMonetary", b.loyaltyPointsMonetary);
    optional(j, "loyaltyAccount", b.loyaltyAccount);
    optional(j, "couponValidationRequest", b.voucher);
}

} // namespace vorek
