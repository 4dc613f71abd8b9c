/*
 * Builds a general order charge body for a payment method chosen by the caller, and converts it to
 * and from JSON. The constructor captures the run state once and takes the merchant, customer,
 * cart, delivery and voucher from it, while the amount, address, method and placement channel come
 * from the arguments. The computed amount is stored first and then signed, so the signature covers
 * the figure that is sent.
 */
#include "sdk/charge_requests/OrderChargeBody.hpp"

#include "platform/foundation/JsonCoding.hpp"

#include <utility>
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"

namespace vorek {

using namespace platform::coding;

// Absent address and channel are accepted and leave their members unset; an absent amount counts
// as 0. The amount parameter hides the member, hence this->amount below.
OrderChargeBody::OrderChargeBody(std::optional<double> amount, const std::shared_ptr<AddressList>& address,
                                 const std::string& method, std::optional<std::string> placementChannel) {
    const auto run = ChargeRunState::capture();
    // Merchant code, reference, mobile and email fall back to an empty string, while the profile
    // id, customerCif and customer name are copied as they are and may stay unset.
    merchantCode = run.merchantCode.value_or("");
    merchantRefNum = run.merchantRefNum.value_or("");
    customerProfileId = run.customerProfileId;
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    customerCif = run.customerCif;
    // The same argument is added to the signed text below, so the method sent and the method
    // signed cannot differ.
    paymentMethod = method;
    this->amount = ChargeRequestSupport::chargedAmount(amount.value_or(0));
    currencyCode = run.currency;
    // Uses the run's cart, the same list that is stored as chargeItems on the next line.
    payment_description = ChargeRequestSupport::firstLineDescription(run.chargeItems);
    chargeItems = run.chargeItems;
    // The order of the add calls defines the signed text: merchant, reference, profile, method,
    // amount, then the secure key. Reordering them changes the text that is signed. The amount is
    // read from the member, so it has to be assigned before this point.
    signature = ChargeRequestSupport::signature(run, SignatureText()
                                                         .add(run.merchantCode)
                                                         .add(run.merchantRefNum)
                                                         .add(run.customerProfileId)
                                                         .add(method)
                                                         .add(ChargeRequestSupport::amountText(*this->amount))
                                                         .finish(run.secureKey));
    customerName = run.customerName;
    // A fixed value, not the app language that ChargeWithCouponParams puts in its nested request.
    language = "en-gb";
    scheduledTime = run.scheduledTime;
    serviceTypeCode = run.serviceType;
    branchCode = run.branchCode;
    // The check keeps a null list from reaching PayWithAddress; the member is then left unset.
    if (address) this->address = PayWithAddress(address);
    deliveryType = ChargeRequestSupport::deliveryOption(run);
    // Takes the voucher already held in the run's loyalty state, whereas ChargeWithCouponParams
    // builds a new request from a coupon code.
    voucher = run.loyalty.voucher;
    // Moved because the parameter is not needed again; the caller decides the channel, and an
    // absent one stays absent.
    orderPlacementChannel = std::move(placementChannel);
}

// Replaces the content of j with a new object, so any extra keys must be added after this call.
void to_json(platform::Json& j, const OrderChargeBody& b) {
    j = platform::Json::object();
    putOptional(j, "merchantCode", b.merchantCode);
    putOptional(j, "merchantRefNum", b.merchantRefNum);
    putOptional(j, "customerProfileId", b.customerProfileId);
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
    putOptional(j, "customerName", b.customerName);
    putOptional(j, "language", b.language);
    putOptional(j, "serviceTypeCode", b.serviceTypeCode);
    putOptional(j, "branchCode", b.branchCode);
    putOptional(j, "customerCif", b.customerCif);
    putOptional(j, "scheduledTime", b.scheduledTime);
    // The voucher goes out under the coupon request's key, not under its member name.
    putOptional(j, "couponValidationRequest", b.voucher);
    putOptional(j, "orderPlacementChannel", b.orderPlacementChannel);
}

// Reads each key that to_json writes, so the two lists must stay in step. The fields are taken as
// stored, with no new capture of the run state and no new signature.
void from_json(const platform::Json& j, OrderChargeBody& b) {
    optional(j, "merchantCode", b.merchantCode);
    optional(j, "merchantRefNum", b.merchantRefNum);
    optional(j, "customerProfileId", b.customerProfileId);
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
    optional(j, "customerName", b.customerName);
    optional(j, "language", b.language);
    optional(j, "serviceTypeCode", b.serviceTypeCode);
    optional(j, "branchCode", b.branchCode);
    optional(j, "customerCif", b.customerCif);
    optional(j, "scheduledTime", b.scheduledTime);
    optional(j, "couponValidationRequest", b.voucher);
    optional(j, "orderPlacementChannel", b.orderPlacementChannel);
}

} // namespace vorek
