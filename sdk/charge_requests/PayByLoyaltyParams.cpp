/*
 * Builds the loyalty charge body from one capture of the run state and maps it to and from JSON.
 * The constructor copies the run's fields and sets the amount, then gets the description and
 * signature from two virtual helpers that read the same capture. Encoding goes through the virtual
 * encode method, while decoding is a plain function that fills the public fields and doesn't check
 * the signature it reads.
 */
#include "sdk/charge_requests/PayByLoyaltyParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/core/Constants.hpp"

namespace vorek {
using namespace platform::coding;

namespace {
// Loyalty charges name the gateway's language whatever the app's language is.
const std::string kChargeLanguage = "en-gb";
} // namespace

PayByLoyaltyParams::PayByLoyaltyParams(std::optional<double> amountArg, const std::shared_ptr<AddressList>& addressArg) {
    const ChargeRunState run = ChargeRunState::capture();
    // The code, reference, mobile, email and name fall back to an empty string, so the body holds
    // a value for them even when the run has none; the profile id, CIF and branch code are copied
    // as they are and may stay absent.
    merchantCode = run.merchantCode.value_or("");
    merchantRefNum = run.merchantRefNum.value_or("");
    customerProfileId = run.customerProfileId;
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    customerName = run.customerName.value_or("");
    customerCif = run.customerCif;
    branchCode = run.branchCode;
    paymentMethod = rawValue(PaymentMethod::loyalty);
    // Has to come before getSignature, which reads this member. Set later, the member would still
    // be empty there and the signature would cover the amount 0.
    amount = ChargeRequestSupport::chargedAmount(amountArg.value_or(0));
    currencyCode = run.currency;
    payment_description = getPaymentDescription(run);
    chargeItems = run.chargeItems;
    scheduledTime = run.scheduledTime;
    // Called from a constructor, a virtual method runs this class's version, so an override in a
    // derived class has no effect on a body while this constructor builds it. The same holds for
    // getPaymentDescription above.
    signature = getSignature(run);
    if (addressArg) address = PayWithAddress(addressArg);
    const auto loyalty = ChargeRequestSupport::loyaltyFields(run);
    loyaltyPoints = loyalty.loyaltyPoints;
    loyaltyAccount = loyalty.loyaltyAccount;
    loyaltyPointsMonetary = loyalty.loyaltyPointsMonetary;
    voucher = run.loyalty.voucher;
    language = kChargeLanguage;
    serviceTypeCode = run.serviceType;
    deliveryType = ChargeRequestSupport::deliveryOption(run);
}

std::string PayByLoyaltyParams::getPaymentDescription(const ChargeRunState& run) const {
    return ChargeRequestSupport::firstLineDescription(run.chargeItems);
}

// A signature the run already holds is returned unchanged, and the fields below then play no part.
// Otherwise the text is joined in a fixed order: merchant code, reference, profile id, method,
// amount, and last the key.
std::string PayByLoyaltyParams::getSignature(const ChargeRunState& run) const {
    if (ChargeRequestSupport::hasReadySignature(run)) return *run.readySignature;
    SignatureText text;
    text.add(run.merchantCode)
        .add(run.merchantRefNum)
        .add(run.customerProfileId)
        .add(rawValue(PaymentMethod::loyalty))
        .add(ChargeRequestSupport::amountText(amount.value_or(0)));
    return ChargeRequestSupport::signature(run, text.finish(run.secureKey));
}

void PayByLoyaltyParams::encode(platform::Json& j) const {
    // Replaces whatever j held, and makes a body with no values an empty object instead of null.
    j = platform::Json::object();
    putOptional(j, "merchantCode", merchantCode);
    putOptional(j, "merchantRefNum", merchantRefNum);
    putOptional(j, "customerProfileId", customerProfileId);
    putOptional(j, "customerMobile", customerMobile);
    putOptional(j, "customerEmail", customerEmail);
    putOptional(j, "customerName", customerName);
    putOptional(j, "paymentMethod", paymentMethod);
    putOptional(j, "amount", amount);
    putOptional(j, "currencyCode", currencyCode);
    // Some keys differ from the member names: payment_description goes out as "description",
    // address as "selectedShippingAddress", deliveryType as "selectedDeliveryType" and voucher as
    // "couponValidationRequest". A change to one needs the same change in from_json.
    putOptional(j, "description", payment_description);
    putOptional(j, "chargeItems", chargeItems);
    putOptional(j, "signature", signature);
    putOptional(j, "selectedShippingAddress", address);
    putOptional(j, "selectedDeliveryType", deliveryType);
    putOptional(j, "customerCif", customerCif);
    putOptional(j, "branchCode", branchCode);
    putOptional(j, "scheduledTime", scheduledTime);
    putOptional(j, "loyaltyPoints", loyaltyPoints);
    putOptional(j, "loyaltyPointsMonetary", loyaltyPointsMonetary);
    putOptional(j, "loyaltyAccount", loyaltyAccount);
    putOptional(j, "couponValidationRequest", voucher);
    putOptional(j, "language", language);
    putOptional(j, "serviceTypeCode", serviceTypeCode);
    putOptional(j, "orderPlacementChannel", orderPlacementChannel);
}

// Goes through the virtual method, so a derived body passed as this type is written by its own
// encode.
void to_json(platform::Json& j, const PayByLoyaltyParams& body) { body.encode(j); }

void from_json(const platform::Json& j, PayByLoyaltyParams& b) {
    optional(j, "merchantCode", b.merchantCode);
    optional(j, "merchantRefNum", b.merchantRefNum);
    optional(j, "customerProfileId", b.customerProfileId);
    optional(j, "customerMobile", b.customerMobile);
    optional(j, "customerEmail", b.customerEmail);
    optional(j, "customerName", b.customerName);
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
    optional(j, "language", b.language);
    optional(j, "serviceTypeCode", b.serviceTypeCode);
    optional(j, "orderPlacementChannel", b.orderPlacementChannel);
}

} // namespace vorek
