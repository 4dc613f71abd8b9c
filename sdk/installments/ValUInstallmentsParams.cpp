/*
 * Assembles and signs the ValU verification request and converts it to and from JSON. The
 * constructor copies one snapshot of the run, stores the amount and only then asks for the
 * signature, which reads that stored amount. The flow mirrors PayByValUParams, but this body has
 * no bill data and does send customerCif and branchCode.
 */
#include "sdk/installments/ValUInstallmentsParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/installments/valUInstallmentsPlans.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/core/Extensions.hpp"

namespace vorek {
using namespace platform::coding;

ValUInstallmentsParams::ValUInstallmentsParams(const std::string& code, std::shared_ptr<valUInstallmentsPlans>,
                                               std::optional<double> amountValue) {
    const ChargeRunState run = ChargeRunState::capture();
    // The signature and valuCustomerCode both use this trimmed copy; signing the raw text would
    // make the two disagree whenever the customer typed a space around the code.
    const std::string customerCode = trim(code);
    // Here too an absent merchant code, reference, mobile, e-mail or name turns into an empty
    // string, while the profile id, customerCif and branchCode are copied unchanged.
    merchantCode = run.merchantCode.value_or("");
    merchantRefNum = run.merchantRefNum.value_or("");
    customerProfileId = run.customerProfileId;
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    customerCif = run.customerCif;
    branchCode = run.branchCode;
    customerName = run.customerName.value_or("");
    paymentMethod = rawValue(PaymentMethod::valu);
    // Must precede getSignature, which would otherwise find no amount and sign 0.
    amount = ChargeRequestSupport::chargedAmount(amountValue.value_or(0));
    currencyCode = run.currency;
    // Resolved to this class's version while the constructor runs, even for an object of a
    // subclass that overrides it.
    payment_description = getPaymentDescription(run);
    chargeItems = run.chargeItems;
    scheduledTime = run.scheduledTime;
    signature = getSignature(run, customerCode);
    language = VorekSDKConfigurationManager::shared()->getAppLanguage();
    // Can come after the signature, because getSignature gets the code as an argument and does not
    // read this member.
    valuCustomerCode = customerCode;
}

std::string ValUInstallmentsParams::getPaymentDescription(const ChargeRunState& run) const {
    return ChargeRequestSupport::firstLineDescription(run.chargeItems);
}

// Uses the same values in the same order as PayByValUParams::getSignature. For the same run state,
// amount and code, the verification and the charge therefore sign the same text.
std::string ValUInstallmentsParams::getSignature(const ChargeRunState& run, const std::string& customerCode) const {
    SignatureText text;
    text.add(run.merchantCode)
        .add(run.merchantRefNum)
        .add(run.customerProfileId)
        .add(rawValue(PaymentMethod::valu))
        .add(ChargeRequestSupport::amountText(amount.value_or(0)))
        .add(customerCode);
    return ChargeRequestSupport::signature(run, text.finish(run.secureKey));
}

void to_json(platform::Json& j, const ValUInstallmentsParams& b) {
    j = platform::Json::object();
    putOptional(j, "merchantCode", b.merchantCode);
    putOptional(j, "merchantRefNum", b.merchantRefNum);
    putOptional(j, "customerProfileId", b.customerProfileId);
    putOptional(j, "customerMobile", b.customerMobile);
    putOptional(j, "customerEmail", b.customerEmail);
    putOptional(j, "customerName", b.customerName);
    putOptional(j, "paymentMethod", b.paymentMethod);
    putOptional(j, "amount", b.amount);
    putOptional(j, "currencyCode", b.currencyCode);
    // The key is "description", unlike the member's name; the decoder below must use the same key.
    putOptional(j, "description", b.payment_description);
    putOptional(j, "chargeItems", b.chargeItems);
    putOptional(j, "signature", b.signature);
    putOptional(j, "valuCustomerCode", b.valuCustomerCode);
    putOptional(j, "language", b.language);
    putOptional(j, "customerCif", b.customerCif);
    putOptional(j, "branchCode", b.branchCode);
    putOptional(j, "scheduledTime", b.scheduledTime);
}

// Nothing is trimmed, defaulted or signed again here: the members take what the JSON holds,
// including its signature.
void from_json(const platform::Json& j, ValUInstallmentsParams& b) {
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
    optional(j, "valuCustomerCode", b.valuCustomerCode);
    optional(j, "language", b.language);
    optional(j, "customerCif", b.customerCif);
    optional(j, "branchCode", b.branchCode);
    optional(j, "scheduledTime", b.scheduledTime);
}

} // namespace vorek
