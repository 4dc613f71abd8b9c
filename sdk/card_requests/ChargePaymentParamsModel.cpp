/*
 * Fills a card charge body from one capture of the run state plus the caller's arguments, then
 * signs it. The constructor does the work in a fixed order: the amount and the 3DS fields are
 * stored first, because getSignature reads them back from the object. A signature supplied by the
 * host replaces the computed one. The JSON functions at the end map the finished fields to the
 * gateway's keys and back without computing anything again.
 */
#include "sdk/card_requests/ChargePaymentParamsModel.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"

namespace vorek {
using namespace platform::coding;

namespace {
// A missing card and a missing field look the same to callers: both become an empty string, in the
// body as well as in the signed text.
std::string cardValue(const std::optional<SavedCard>& card, std::optional<std::string> SavedCard::*field) {
    return card ? ((*card).*field).value_or("") : "";
}
} // namespace

ChargePaymentParamsModel::ChargePaymentParamsModel(const Args& args) {
    // One capture serves the whole body and is passed on to the helpers that take a run, so the
    // merchant code, reference number and profile id in the signature are the ones in the fields.
    const ChargeRunState run = ChargeRunState::capture();
    // 0 and negative ids leave the field unset, while 1 is already a plan. getSignature applies
    // the same limit, so a plan is signed exactly when it is in the body.
    if (args.installmentPlanId >= 1) installmentPlanId = args.installmentPlanId;
    merchantCode = run.merchantCode.value_or("");
    customerName = run.customerName.value_or("");
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    // These three keep their absence, whereas the name, mobile and email above turn into empty
    // strings when the run has none.
    customerProfileId = run.customerProfileId;
    customerCif = run.customerCif;
    branchCode = run.branchCode;
    cardNumber = cardValue(args.card, &SavedCard::cardNumber);
    cardExpiryYear = cardValue(args.card, &SavedCard::cardExpiryYear);
    cardExpiryMonth = cardValue(args.card, &SavedCard::cardExpiryMonth);
    cvv = cardValue(args.card, &SavedCard::cvv);
    merchantRefNum = run.merchantRefNum.value_or("");
    // A missing amount counts as 0 before the conversion. The converted result is stored because
    // the signature is made over this field and not over the argument.
    amount = ChargeRequestSupport::chargedAmount(args.amount.value_or(0));
    currencyCode = run.currency;
    language = ChargeRequestSupport::cardChargeLanguage();
    paymentMethod = ChargeRequestSupport::selectedCardMethod();
    payment_description = getPaymentDescription(run);
    chargeItems = run.chargeItems;
    scheduledTime = run.scheduledTime;
    // Absent and false are treated alike: all three fields stay unset, so the body holds no
    // explicit false for enable3DS.
    if (args.enable3DS.value_or(false)) {
        enable3DS = true;
        authCaptureModePayment = false;
        returnUrl = ChargeRequestSupport::returnURL();
    }
    serviceTypeCode = run.serviceType;
    deliveryType = ChargeRequestSupport::deliveryOption(run);
    // Has to come after the amount, enable3DS and returnUrl are set. Signing earlier would use 0
    // for the amount and leave the return URL out of the text.
    signature = getSignature(run, args.card, args.installmentPlanId);
    // A null address leaves the field unset, so no empty address object is built.
    if (args.address) address = PayWithAddress(args.address);
    const auto loyalty = ChargeRequestSupport::loyaltyFields(run);
    loyaltyPoints = loyalty.loyaltyPoints;
    loyaltyAccount = loyalty.loyaltyAccount;
    loyaltyPointsMonetary = loyalty.loyaltyPointsMonetary;
}

// While the constructor runs, a call to this virtual method reaches this class's version, even
// when a derived class overrides it. The same holds for getSignature.
std::string ChargePaymentParamsModel::getPaymentDescription(const ChargeRunState& run) const {
    return ChargeRequestSupport::firstLineDescription(run.chargeItems);
}

// Joins the values in a fixed order, expiry year before month. With plan 6 and 3DS on, the text
// goes on after the CVV with "6", then the return URL; with plan 0 and 3DS off, the CVV is the
// last value before the secure key.
std::string ChargePaymentParamsModel::getSignature(const ChargeRunState& run, const std::optional<SavedCard>& card,
                                                   std::int64_t planId) const {
    // The host's signature is returned as it is, so no value of this body takes part in it. The
    // dereference relies on hasReadySignature being true only when the run holds one.
    if (ChargeRequestSupport::hasReadySignature(run)) return *run.readySignature;
    SignatureText text;
    text.add(run.merchantCode)
        .add(run.merchantRefNum)
        .add(run.customerProfileId)
        .add(ChargeRequestSupport::selectedCardMethod())
        .add(ChargeRequestSupport::amountText(amount.value_or(0)))
        .add(cardValue(card, &SavedCard::cardNumber))
        .add(cardValue(card, &SavedCard::cardExpiryYear))
        .add(cardValue(card, &SavedCard::cardExpiryMonth))
        .add(cardValue(card, &SavedCard::cvv));
    // Unlike the saved-card charge, plan and return URL both enter, plan first.
    if (planId >= 1) text.add(std::to_string(planId));
    if (enable3DS.value_or(false)) text.add(returnUrl);
    return ChargeRequestSupport::signature(run, text.finish(run.secureKey));
}

// Some keys differ from the member names: payment_description goes out as "description", address
// as "selectedShippingAddress" and deliveryType as "selectedDeliveryType".
void to_json(platform::Json& j, const ChargePaymentParamsModel& b) {
    j = platform::Json::object();
    putOptional(j, "merchantCode", b.merchantCode);
    putOptional(j, "customerName", b.customerName);
    putOptional(j, "customerMobile", b.customerMobile);
    putOptional(j, "customerEmail", b.customerEmail);
    putOptional(j, "customerProfileId", b.customerProfileId);
    putOptional(j, "cardNumber", b.cardNumber);
    putOptional(j, "cardExpiryYear", b.cardExpiryYear);
    putOptional(j, "cardExpiryMonth", b.cardExpiryMonth);
    putOptional(j, "cvv", b.cvv);
    putOptional(j, "merchantRefNum", b.merchantRefNum);
    putOptional(j, "amount", b.amount);
    putOptional(j, "currencyCode", b.currencyCode);
    putOptional(j, "language", b.language);
    putOptional(j, "chargeItems", b.chargeItems);
    putOptional(j, "signature", b.signature);
    putOptional(j, "paymentMethod", b.paymentMethod);
    putOptional(j, "description", b.payment_description);
    putOptional(j, "enable3DS", b.enable3DS);
    putOptional(j, "authCaptureModePayment", b.authCaptureModePayment);
    putOptional(j, "returnUrl", b.returnUrl);
    putOptional(j, "installmentPlanId", b.installmentPlanId);
    putOptional(j, "selectedShippingAddress", b.address);
    putOptional(j, "selectedDeliveryType", b.deliveryType);
    putOptional(j, "customerCif", b.customerCif);
    putOptional(j, "branchCode", b.branchCode);
    putOptional(j, "scheduledTime", b.scheduledTime);
    putOptional(j, "loyaltyPoints", b.loyaltyPoints);
    putOptional(j, "loyaltyPointsMonetary", b.loyaltyPointsMonetary);
    putOptional(j, "loyaltyAccount", b.loyaltyAccount);
    putOptional(j, "serviceTypeCode", b.serviceTypeCode);
}

// Reads the keys that to_json writes, so a new field needs a line in both. The signature is taken
// as found in the JSON and is neither checked nor computed here.
void from_json(const platform::Json& j, ChargePaymentParamsModel& b) {
    optional(j, "merchantCode", b.merchantCode);
    optional(j, "customerName", b.customerName);
    optional(j, "customerMobile", b.customerMobile);
    optional(j, "customerEmail", b.customerEmail);
    optional(j, "customerProfileId", b.customerProfileId);
    optional(j, "cardNumber", b.cardNumber);
    optional(j, "cardExpiryYear", b.cardExpiryYear);
    optional(j, "cardExpiryMonth", b.cardExpiryMonth);
    optional(j, "cvv", b.cvv);
    optional(j, "merchantRefNum", b.merchantRefNum);
    optional(j, "amount", b.amount);
    optional(j, "currencyCode", b.currencyCode);
    optional(j, "language", b.language);
    optional(j, "chargeItems", b.chargeItems);
    optional(j, "signature", b.signature);
    optional(j, "paymentMethod", b.paymentMethod);
    optional(j, "description", b.payment_description);
    optional(j, "enable3DS", b.enable3DS);
    optional(j, "authCaptureModePayment", b.authCaptureModePayment);
    optional(j, "returnUrl", b.returnUrl);
    optional(j, "installmentPlanId", b.installmentPlanId);
    optional(j, "selectedShippingAddress", b.address);
    optional(j, "selectedDeliveryType", b.deliveryType);
    optional(j, "customerCif", b.customerCif);
    optional(j, "branchCode", b.branchCode);
    optional(j, "scheduledTime", b.scheduledTime);
    optional(j, "loyaltyPoints", b.loyaltyPoints);
    optional(j, "loyaltyPointsMonetary", b.loyaltyPointsMonetary);
    optional(j, "loyaltyAccount", b.loyaltyAccount);
    optional(j, "serviceTypeCode", b.serviceTypeCode);
}

} // namespace vorek
