/*
 * Builds the mobile-wallet charge body from one capture of the run state plus the wallet number,
 * and maps it to and from JSON. The constructor sets the amount first, signs it together with the
 * wallet number, and stores that number afterwards. The language comes from the SDK configuration
 * and not from the captured run. Reader and writer use the same keys, so a new field has to be
 * added to both.
 */
#include "sdk/charge_requests/PayByWalletParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

namespace vorek {

using namespace platform::coding;

PayByWalletParams::PayByWalletParams(std::optional<std::string> debitMobileWalletNo, std::optional<double> amount,
                                     const std::shared_ptr<AddressList>& address) {
    const auto run = ChargeRunState::capture();
    // These fallbacks put an empty string in the body, while the signature below is given the
    // run's own optional values.
    merchantCode = run.merchantCode.value_or("");
    merchantRefNum = run.merchantRefNum.value_or("");
    customerProfileId = run.customerProfileId;
    paymentMethod = "MWALLET";
    customerName = run.customerName.value_or("");
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    customerCif = run.customerCif;
    branchCode = run.branchCode;
    // The parameter hides the member of the same name, so this-> is needed to reach the field.
    // It's set before signing because the signature text reads it back; a missing argument is
    // passed on as 0.
    this->amount = ChargeRequestSupport::chargedAmount(amount.value_or(0));
    payment_description = ChargeRequestSupport::firstLineDescription(run.chargeItems);
    language = VorekSDKConfigurationManager::shared()->getAppLanguage();
    chargeItems = run.chargeItems;
    scheduledTime = run.scheduledTime;
    currencyCode = run.currency;
    // The wallet number is signed as the last field before the key, after the amount. It's passed
    // on even when absent, as in a QR charge. "MWALLET" repeats the paymentMethod above and has to
    // stay equal to it.
    signature = ChargeRequestSupport::signature(run, SignatureText()
                                                         .add(run.merchantCode)
                                                         .add(run.merchantRefNum)
                                                         .add(run.customerProfileId)
                                                         .add("MWALLET")
                                                         .add(ChargeRequestSupport::amountText(*this->amount))
                                                         .add(debitMobileWalletNo)
                                                         .finish(run.secureKey));
    // The move must stay after the signature. Done earlier, it would leave the parameter with an
    // unspecified string, and the signature would no longer cover the real number.
    this->debitMobileWalletNo = std::move(debitMobileWalletNo);
    // A null address leaves the field empty, so the body then has no "selectedShippingAddress".
    if (address) this->address = PayWithAddress(address);
    deliveryType = ChargeRequestSupport::deliveryOption(run);
}

void to_json(platform::Json& j, const PayByWalletParams& b) {
    // Starts from a fresh object, so earlier content of j is dropped and a body without values
    // becomes {} instead of null.
    j = platform::Json::object();
    putOptional(j, "merchantCode", b.merchantCode);
    putOptional(j, "merchantRefNum", b.merchantRefNum);
    putOptional(j, "customerProfileId", b.customerProfileId);
    putOptional(j, "paymentMethod", b.paymentMethod);
    putOptional(j, "customerName", b.customerName);
    putOptional(j, "customerMobile", b.customerMobile);
    putOptional(j, "customerEmail", b.customerEmail);
    putOptional(j, "amount", b.amount);
    putOptional(j, "description", b.payment_description);
    putOptional(j, "language", b.language);
    putOptional(j, "chargeItems", b.chargeItems);
    putOptional(j, "debitMobileWalletNo", b.debitMobileWalletNo);
    putOptional(j, "signature", b.signature);
    putOptional(j, "currencyCode", b.currencyCode);
    putOptional(j, "selectedShippingAddress", b.address);
    putOptional(j, "selectedDeliveryType", b.deliveryType);
    putOptional(j, "customerCif", b.customerCif);
    putOptional(j, "branchCode", b.branchCode);
    putOptional(j, "scheduledTime", b.scheduledTime);
}

// Fills the fields straight from the JSON; the signature is taken as it stands and not worked out
// again.
void from_json(const platform::Json& j, PayByWalletParams& b) {
    optional(j, "merchantCode", b.merchantCode);
    optional(j, "merchantRefNum", b.merchantRefNum);
    optional(j, "customerProfileId", b.customerProfileId);
    optional(j, "paymentMethod", b.paymentMethod);
    optional(j, "customerName", b.customerName);
    optional(j, "customerMobile", b.customerMobile);
    optional(j, "customerEmail", b.customerEmail);
    optional(j, "amount", b.amount);
    optional(j, "description", b.payment_description);
    optional(j, "language", b.language);
    optional(j, "chargeItems", b.chargeItems);
    optional(j, "debitMobileWalletNo", b.debitMobileWalletNo);
    optional(j, "signature", b.signature);
    optional(j, "currencyCode", b.currencyCode);
    optional(j, "selectedShippingAddress", b.address);
    optional(j, "selectedDeliveryType", b.deliveryType);
    optional(j, "customerCif", b.customerCif);
    optional(j, "branchCode", b.branchCode);
    optional(j, "scheduledTime", b.scheduledTime);
}

} // namespace vorek
