#include "sdk/card_requests/PayWithSelectedCardParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/card_requests/ChargeItemsParamsModel.hpp"
#include "sdk/card_requests/ChargeRequestSupport.hpp"

namespace vorek {
using namespace platform::coding;

PayWithSelectedCardParams::PayWithSelectedCardParams(const Args& args) {
    const ChargeRunState run = ChargeRunState::capture();
    if (args.installmentPlanId >= 1) installmentPlanId = args.installmentPlanId;
    merchantCode = run.merchantCode.value_or("");
    merchantRefNum = run.merchantRefNum.value_or("");
    customerProfileId = run.customerProfileId;
    paymentMethod = ChargeRequestSupport::selectedCardMethod();
    cardToken = args.cardToken;
    cvv = args.cvv;
    customerName = run.customerName.value_or("");
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    customerCif = run.customerCif;
    branchCode = run.branchCode;
    amount = args.amount.value_or(0);
    payment_description = getPaymentDescription(run);
    language = ChargeRequestSupport::cardChargeLanguage();
    chargeItems = run.chargeItems;
    currencyCode = run.currency;
    scheduledTime = run.scheduledTime;
    if (args.enable3DS) {
        enable3DS = true;
        returnUrl = ChargeRequestSupport::returnURL();
    }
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

void to_json(platform::Json& j, const PayWithSelectedCardParams& b) {
    j = platform::Json::object();
    putOptional(j, "merchantCode", b.merchantCode);
    putOptional(j, "merchantRefNum", b.merchantRefNum);
    putOptional(j, "customerProfileId", b.customerProfileId);
    putOptional(j, "cardToken", b.cardToken);
    putOptional(j, "customerMobile", b.customerMobile);
    putOptional(j, "customerEmail", b.customerEmail);
    putOptional(j, "paymentMethod", b.paymentMethod);
    putOptional(j, "amount", b.amount);
    putOptional(j, "currencyCode", b.currencyCode);
    putOptional(j, "description", b.payment_description);
    putOptional(j, "signature", b.signature);
    putOptional(j, "chargeItems", b.chargeItems);
    putOptional(j, "installmentPlanId", b.installmentPlanId);
    putOptional(j, "cvv", b.cvv);
    put(j, "enable3DS", b.enable3DS);
    putOptional(j, "customerName", b.customerName);
    putOptional(j, "language", b.language);
    put(j, "authCaptureModePayment", b.authCaptureModePayment);
    putOptional(j, "returnUrl", b.returnUrl);
    putOptional(j, "selectedShippingAddress", b.address);
    putOptional(j, "selectedDeliveryType", b.deliveryType);
    putOptional(j, "customerCif", b.customerCif);
    putOptional(j, "branchCode", b.branchCode);
    putOptional(j, "scheduledTime", b.scheduledTime);
    putOptional(j, "loyaltyPoints", b.loyaltyPoints);
    putOptional(j, "loyaltyPointsMonetary", b.loyaltyPointsMonetary);
    putOptional(j, "loyaltyAccount", b.loyaltyAccount);
    putOptional(j, "serviceTypeCode", b.serviceTypeCode);
    putOptional(j, "couponValidationRequest", b.voucher);
}

void from_json(const platform::Json& j, PayWithSelectedCardParams& b) {
    optional(j, "merchantCode", b.merchantCode);
    optional(j, "merchantRefNum", b.merchantRefNum);
    optional(j, "customerProfileId", b.customerProfileId);
    optional(j, "cardToken", b.cardToken);
    optional(j, "customerMobile", b.customerMobile);
    optional(j, "customerEmail", b.customerEmail);
    optional(j, "paymentMethod", b.paymentMethod);
    optional(j, "amount", b.amount);
    optional(j, "currencyCode", b.currencyCode);
    optional(j, "description", b.payment_description);
    optional(j, "signature", b.signature);
    optional(j, "chargeItems", b.chargeItems);
    optional(j, "installmentPlanId", b.installmentPlanId);
    optional(j, "cvv", b.cvv);
    required(j, "enable3DS", b.enable3DS);
    optional(j, "customerName", b.customerName);
    optional(j, "language", b.language);
    required(j, "authCaptureModePayment", b.authCaptureModePayment);
    optional(j, "returnUrl", b.returnUrl);
    optional(j, "selectedShippingAddress", b.address);
    optional(j, "selectedDeliveryType", b.deliveryType);
    optional(j, "customerCif", b.customerCif);
    optional(j, "branchCode", b.branchCode);
    optional(j, "scheduledTime", b.scheduledTime);
    optional(j, "loyaltyPoints", b.loyaltyPoints);
    optional(j, "loyaltyPointsMonetary", b.loyaltyPointsMonetary);
    optional(j, "loyaltyAccount", b.loyaltyAccount);
    optional(j, "serviceTypeCode", b.serviceTypeCode);
    optional(j, "couponValidationRequest", b.voucher);
}

} // namespace vorek
