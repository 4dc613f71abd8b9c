#include "sdk/charge_requests/PayByCashAccountParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/card_requests/ChargeItemsParamsModel.hpp"
#include "sdk/card_requests/ChargeRequestSupport.hpp"

namespace vorek {

using namespace platform::coding;

PayByCashAccountParams::PayByCashAccountParams(std::optional<double> amount,
                                               const std::shared_ptr<AddressList>& address) {
    const auto run = ChargeRunState::capture();
    merchantCode = run.merchantCode.value_or("");
    merchantRefNum = run.merchantRefNum.value_or("");
    customerProfileId = run.customerProfileId;
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    customerName = run.customerName.value_or("");
    customerCif = run.customerCif;
    branchCode = run.branchCode;
    paymentMethod = "CashAccount";
    this->amount = amount.value_or(0);
    currencyCode = run.currency;
    payment_description = ChargeRequestSupport::firstLineDescription(run.chargeItems);
    chargeItems = run.chargeItems;
    scheduledTime = run.scheduledTime;
    signature = ChargeRequestSupport::signature(run, SignatureText()
                                                         .add(run.merchantCode)
                                                         .add(run.merchantRefNum)
                                                         .add(run.customerProfileId)
                                                         .add("CashAccount")
                                                         .add(ChargeRequestSupport::amountText(*this->amount))
                                                         .finish(run.secureKey));
    if (address) this->address = PayWithAddress(address);

    auto loyalty = ChargeRequestSupport::loyaltyFields(run);
    loyaltyPoints = loyalty.loyaltyPoints;
    loyaltyAccount = loyalty.loyaltyAccount;
    loyaltyPointsMonetary = loyalty.loyaltyPointsMonetary;
    voucher = run.loyalty.voucher;

    language = "en-gb";
    serviceTypeCode = run.serviceType;
    deliveryType = ChargeRequestSupport::deliveryOption(run);
    cashAccount = run.loyalty.cashAccount;
    orderPlacementChannel = "app";
}

void to_json(platform::Json& j, const PayByCashAccountParams& b) {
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
    putOptional(j, "cashAccount", b.cashAccount);
    putOptional(j, "orderPlacementChannel", b.orderPlacementChannel);
}

void from_json(const platform::Json& j, PayByCashAccountParams& b) {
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
    optional(j, "cashAccount", b.cashAccount);
    optional(j, "orderPlacementChannel", b.orderPlacementChannel);
}

} // namespace vorek
