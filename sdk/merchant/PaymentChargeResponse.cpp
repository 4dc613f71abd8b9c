/*
 * Builds the record of a charge's outcome from its memberwise fields and maps it, together with
 * the nested next action, to and from JSON. Each type has a writer and a reader that name the same
 * keys, so a key changed in one has to change in the other or that value is lost on a round trip.
 * A decoded record goes on to PaymentInfo, which judges from a few of these fields whether the
 * answer names a charge and whether the payer still has a step to take.
 */
#include "sdk/merchant/PaymentChargeResponse.hpp"

#include "platform/foundation/JsonCoding.hpp"

#include <utility>

namespace vorek {

using namespace platform::coding;
using platform::Json;

// Takes the fields by value so the strings can be moved into the members instead of copied.
// Members missing from Fields get no initialiser and so start out absent; they are filled by
// from_json or by assignment afterwards.
PaymentChargeResponse::PaymentChargeResponse(Fields f)
    : merchantRefNumber(std::move(f.merchantRefNumber)),
      statusDescription(std::move(f.statusDescription)),
      customerMail(std::move(f.customerMail)),
      type(std::move(f.type)),
      referenceNumber(std::move(f.referenceNumber)),
      customerProfileId(std::move(f.customerProfileId)),
      expirationTime(f.expirationTime),
      paymentMethod(std::move(f.paymentMethod)),
      customerMobile(std::move(f.customerMobile)),
      signature(std::move(f.signature)),
      statusCode(f.statusCode),
      vorekFees(f.vorekFees),
      paymentAmount(f.paymentAmount),
      orderAmount(f.orderAmount),
      walletQr(std::move(f.walletQr)),
      shippingFees(f.shippingFees),
      nextAction(std::move(f.nextAction)) {}

void to_json(Json& j, const NextActionModel& v) {
    // Set first, so the result is an object whichever fields are present, and whatever j held
    // before is dropped.
    j = Json::object();
    putOptional(j, "redirectUrl", v.redirectUrl);
    putOptional(j, "type", v.redirectType);
}
void from_json(const Json& j, NextActionModel& v) {
    optional(j, "redirectUrl", v.redirectUrl);
    // The key is shorter than the member's name and has to stay the one that to_json writes.
    optional(j, "type", v.redirectType);
}

void to_json(Json& j, const PaymentChargeResponse& v) {
    j = Json::object();
    putOptional(j, "merchantRefNumber", v.merchantRefNumber);
    putOptional(j, "statusDescription", v.statusDescription);
    putOptional(j, "customerMail", v.customerMail);
    putOptional(j, "type", v.type);
    putOptional(j, "referenceNumber", v.referenceNumber);
    putOptional(j, "customerProfileId", v.customerProfileId);
    putOptional(j, "expirationTime", v.expirationTime);
    putOptional(j, "paymentMethod", v.paymentMethod);
    putOptional(j, "customerMobile", v.customerMobile);
    putOptional(j, "signature", v.signature);
    putOptional(j, "statusCode", v.statusCode);
    putOptional(j, "vorekFees", v.vorekFees);
    putOptional(j, "paymentAmount", v.paymentAmount);
    putOptional(j, "orderAmount", v.orderAmount);
    putOptional(j, "walletQr", v.walletQr);
    putOptional(j, "shippingFees", v.shippingFees);
    putOptional(j, "nextAction", v.nextAction);
    putOptional(j, "taxes", v.taxes);
    putOptional(j, "branchServiceFees", v.branchServiceFees);
}

void from_json(const Json& j, PaymentChargeResponse& v) {
    optional(j, "merchantRefNumber", v.merchantRefNumber);
    optional(j, "statusDescription", v.statusDescription);
    optional(j, "customerMail", v.customerMail);
    optional(j, "type", v.type);
    optional(j, "referenceNumber", v.referenceNumber);
    optional(j, "customerProfileId", v.customerProfileId);
    optional(j, "expirationTime", v.expirationTime);
    optional(j, "paymentMethod", v.paymentMethod);
    optional(j, "customerMobile", v.customerMobile);
    optional(j, "signature", v.signature);
    // PaymentInfo::namesCharge tests only that a status is present, so a failing status also
    // counts as an answer about a charge.
    optional(j, "statusCode", v.statusCode);
    optional(j, "vorekFees", v.vorekFees);
    optional(j, "paymentAmount", v.paymentAmount);
    optional(j, "orderAmount", v.orderAmount);
    optional(j, "walletQr", v.walletQr);
    optional(j, "shippingFees", v.shippingFees);
    // PaymentInfo acts on the presence of this value, not its content: with a next action, even
    // one without a redirectUrl, the payment counts as unfinished and the loyalty redemption is
    // kept.
    optional(j, "nextAction", v.nextAction);
    optional(j, "taxes", v.taxes);
    optional(j, "branchServiceFees", v.branchServiceFees);
}

} // namespace vorek
