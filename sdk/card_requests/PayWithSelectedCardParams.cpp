/*
 * Builds and signs a charge body around a saved card's token and CVV, so no card number or expiry
 * is filled in. The fields live in the base class SavedCardChargeFields, which also does the JSON
 * work. As getSignature reads the amount and the 3DS fields from the object, the constructor
 * stores those before it signs.
 */
#include "sdk/card_requests/PayWithSelectedCardParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"

namespace vorek {
using namespace platform::coding;

PayWithSelectedCardParams::PayWithSelectedCardParams(const Args& args) {
    const ChargeRunState run = ChargeRunState::capture();
    // An id of 1 or more is stored; 0 and below leave the field unset, the same limit that
    // getSignature uses.
    if (args.installmentPlanId >= 1) installmentPlanId = args.installmentPlanId;
    merchantCode = run.merchantCode.value_or("");
    merchantRefNum = run.merchantRefNum.value_or("");
    customerProfileId = run.customerProfileId;
    paymentMethod = ChargeRequestSupport::selectedCardMethod();
    // Set even when the token is an empty string, and the CVV likewise.
    cardToken = args.cardToken;
    cvv = args.cvv;
    customerName = run.customerName.value_or("");
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    customerCif = run.customerCif;
    branchCode = run.branchCode;
    amount = ChargeRequestSupport::chargedAmount(args.amount.value_or(0));
    payment_description = getPaymentDescription(run);
    language = ChargeRequestSupport::cardChargeLanguage();
    chargeItems = run.chargeItems;
    currencyCode = run.currency;
    scheduledTime = run.scheduledTime;
    if (args.enable3DS) {
        enable3DS = true;
        returnUrl = ChargeRequestSupport::returnURL();
    }
    // Moving this above the amount or the 3DS block would sign values that are not set yet.
    signature = getSignature(run, args.cardToken, args.cvv, args.installmentPlanId);
    serviceTypeCode = run.serviceType;
    if (args.address) address = PayWithAddress(args.address);
    deliveryType = ChargeRequestSupport::deliveryOption(run);
    const auto loyalty = ChargeRequestSupport::loyaltyFields(run);
    loyaltyPoints = loyalty.loyaltyPoints;
    loyaltyAccount = loyalty.loyaltyAccount;
    loyaltyPointsMonetary = loyalty.loyaltyPointsMonetary;
    voucher = run.loyalty.voucher;
}

std::string PayWithSelectedCardParams::getPaymentDescription(const ChargeRunState& run) const {
    return ChargeRequestSupport::firstLineDescription(run.chargeItems);
}

// With plan 6 and 3DS on, the text ends with the CVV and "6" before the secure key; the return URL
// is still in the body but not signed. With plan 0 and 3DS on, the URL follows the CVV.
std::string PayWithSelectedCardParams::getSignature(const ChargeRunState& run, const std::string& token,
                                                    const std::string& cvvText, std::int64_t planId) const {
    if (ChargeRequestSupport::hasReadySignature(run)) return *run.readySignature;
    SignatureText text;
    text.add(run.merchantCode)
        .add(run.merchantRefNum)
        .add(run.customerProfileId)
        .add(ChargeRequestSupport::selectedCardMethod())
        .add(ChargeRequestSupport::amountText(amount.value_or(0)))
        .add(token)
        .add(cvvText);
    // A plan takes the place of the return URL in the signed text.
    if (planId >= 1)
        text.add(std::to_string(planId));
    else if (enable3DS)
        text.add(returnUrl);
    return ChargeRequestSupport::signature(run, text.finish(run.secureKey));
}

// The cast picks the base class's overload. Without it the call would match this function again
// and never end.
void to_json(platform::Json& j, const PayWithSelectedCardParams& body) {
    to_json(j, static_cast<const SavedCardChargeFields&>(body));
}

// Needs the cast for the same reason, and fills the base fields in place.
void from_json(const platform::Json& j, PayWithSelectedCardParams& body) {
    from_json(j, static_cast<SavedCardChargeFields&>(body));
}

} // namespace vorek
