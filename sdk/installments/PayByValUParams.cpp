/*
 * Builds the signed body of a ValU charge and converts it to and from JSON. The constructor
 * combines one snapshot of the run with the caller's arguments and the app language, and two
 * helpers derive the description and the signature. The amount has to be stored before the bill
 * data and the signature are made, because both read it. Decoding fills the same members straight
 * from the JSON and derives nothing.
 */
#include "sdk/installments/PayByValUParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/core/Extensions.hpp"

namespace vorek {
using namespace platform::coding;

PayByValUParams::PayByValUParams(const Args& args) {
    // One snapshot serves the whole constructor, so the values sent and the values signed come
    // from the same state of the run.
    const ChargeRunState run = ChargeRunState::capture();
    // Trimmed once and used three times: in the signature, in the bill data and in
    // valuCustomerCode. A code typed as " 123 " is therefore signed and sent as "123" in each
    // place.
    const std::string customerCode = trim(args.valuCustomerCode);
    // An absent merchant code, reference, mobile, e-mail or name becomes an empty string, so these
    // fields are always set after construction. The profile id and customerCif are copied as they
    // are.
    merchantCode = run.merchantCode.value_or("");
    merchantRefNum = run.merchantRefNum.value_or("");
    customerProfileID = run.customerProfileId;
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    customerCif = run.customerCif;
    customerName = run.customerName.value_or("");
    paymentMethod = rawValue(PaymentMethod::valu);
    // An absent argument is passed on as 0. This must stay above the bill data, which dereferences
    // amount, and above getSignature, which reads it.
    amount = ChargeRequestSupport::chargedAmount(args.amount.value_or(0));
    currencyCode = run.currency;
    // A virtual call made during construction runs this class's version, so a subclass override of
    // getPaymentDescription or getSignature has no effect here.
    valUPaymentParamsDescription = getPaymentDescription(run);
    chargeItems = run.chargeItems;
    valuCustomerCode = customerCode;

    // Parts without a source stay absent: no selected plan means no tenure, and no verification
    // answer means neither orderRefNo nor transactionID. An answer without customer data still
    // passes on its referenceNumber. A default TenureList has a tenureMonth of 0, so it gives a
    // tenure of 0, not an absent one.
    ValUBillData bill;
    if (args.selectedPlan) bill.tenure = args.selectedPlan->tenureMonth;
    bill.otpValue = args.otp;
    if (args.valUCharge) {
        bill.orderRefNo = args.valUCharge->referenceNumber;
        if (args.valUCharge->valUCustomer) bill.transactionID = args.valUCharge->valUCustomer->transactionID;
    }
    bill.customerCode = customerCode;
    // Takes the stored amount, not args.amount, so the bill and the body state the same figure.
    bill.amountPaid = *amount;
    bill.purchaseDesc = getPaymentDescription(run);
    valUBillData = bill;

    language = VorekSDKConfigurationManager::shared()->getAppLanguage();
    signature = getSignature(run, customerCode);
    scheduledTime = run.scheduledTime;
    if (args.address) address = PayWithAddress(args.address);
    deliveryType = ChargeRequestSupport::deliveryOption(run);
}

// Supplies both the body's description and the bill's purchaseDesc, which keeps the two texts
// equal.
std::string PayByValUParams::getPaymentDescription(const ChargeRunState& run) const {
    return ChargeRequestSupport::firstLineDescription(run.chargeItems);
}

// Adds six values in a fixed order, the trimmed customer code last, and finishes the text with the
// run's secure key. Reordering the calls would change the signed text.
std::string PayByValUParams::getSignature(const ChargeRunState& run, const std::string& customerCode) const {
    SignatureText text;
    text.add(run.merchantCode)
        .add(run.merchantRefNum)
        .add(run.customerProfileId)
        .add(rawValue(PaymentMethod::valu))
        .add(ChargeRequestSupport::amountText(amount.value_or(0)))
        .add(customerCode);
    return ChargeRequestSupport::signature(run, text.finish(run.secureKey));
}

void to_json(platform::Json& j, const ValUBillData& b) {
    j = platform::Json::object();
    putOptional(j, "tenure", b.tenure);
    putOptional(j, "otpValue", b.otpValue);
    putOptional(j, "orderRefNo", b.orderRefNo);
    putOptional(j, "customerCode", b.customerCode);
    // The key ends in "Id" while the member ends in "ID"; from_json reads the same spelling.
    putOptional(j, "transactionId", b.transactionID);
    putOptional(j, "amountPaid", b.amountPaid);
    putOptional(j, "purchaseDesc", b.purchaseDesc);
}

void from_json(const platform::Json& j, ValUBillData& b) {
    optional(j, "tenure", b.tenure);
    optional(j, "otpValue", b.otpValue);
    optional(j, "orderRefNo", b.orderRefNo);
    optional(j, "customerCode", b.customerCode);
    optional(j, "transactionId", b.transactionID);
    optional(j, "amountPaid", b.amountPaid);
    optional(j, "purchaseDesc", b.purchaseDesc);
}

// customerCif and branchCode are kept but never sent.
void to_json(platform::Json& j, const PayByValUParams& b) {
    j = platform::Json::object();
    putOptional(j, "merchantCode", b.merchantCode);
    putOptional(j, "merchantRefNum", b.merchantRefNum);
    putOptional(j, "customerProfileId", b.customerProfileID);
    putOptional(j, "customerMobile", b.customerMobile);
    putOptional(j, "customerEmail", b.customerEmail);
    putOptional(j, "customerName", b.customerName);
    putOptional(j, "paymentMethod", b.paymentMethod);
    putOptional(j, "amount", b.amount);
    putOptional(j, "currencyCode", b.currencyCode);
    putOptional(j, "description", b.valUPaymentParamsDescription);
    putOptional(j, "chargeItems", b.chargeItems);
    putOptional(j, "valuCustomerCode", b.valuCustomerCode);
    putOptional(j, "valUBillData", b.valUBillData);
    putOptional(j, "language", b.language);
    putOptional(j, "signature", b.signature);
    putOptional(j, "selectedShippingAddress", b.address);
    putOptional(j, "selectedDeliveryType", b.deliveryType);
    putOptional(j, "scheduledTime", b.scheduledTime);
}

// Takes amount and signature as they stand in the JSON. Changing the amount of a decoded body
// leaves its signature made for the old one.
void from_json(const platform::Json& j, PayByValUParams& b) {
    optional(j, "merchantCode", b.merchantCode);
    optional(j, "merchantRefNum", b.merchantRefNum);
    optional(j, "customerProfileId", b.customerProfileID);
    optional(j, "customerMobile", b.customerMobile);
    optional(j, "customerEmail", b.customerEmail);
    optional(j, "customerName", b.customerName);
    optional(j, "paymentMethod", b.paymentMethod);
    optional(j, "amount", b.amount);
    optional(j, "currencyCode", b.currencyCode);
    optional(j, "description", b.valUPaymentParamsDescription);
    optional(j, "chargeItems", b.chargeItems);
    optional(j, "valuCustomerCode", b.valuCustomerCode);
    optional(j, "valUBillData", b.valUBillData);
    optional(j, "language", b.language);
    optional(j, "signature", b.signature);
    optional(j, "selectedShippingAddress", b.address);
    optional(j, "selectedDeliveryType", b.deliveryType);
    optional(j, "scheduledTime", b.scheduledTime);
    // These two have no key in the JSON. Clearing them keeps values of an earlier order from
    // surviving when a filled body is decoded into again.
    b.customerCif.reset();
    b.branchCode.reset();
}

} // namespace vorek
