/*
 * Builds the cash-account charge body from one capture of the run state and converts it to and
 * from JSON. The constructor copies the customer, order and loyalty fields, fixes the charged
 * amount, then signs that amount together with the identifiers. The JSON functions hand the
 * inherited fields to the base class and add the two keys this type declares itself.
 */
#include "sdk/charge_requests/PayByCashAccountParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"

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
    // Must be set before the signature, which reads it back through *this->amount, so the signed
    // figure is the one sent. A missing argument goes in as 0.
    this->amount = ChargeRequestSupport::chargedAmount(amount.value_or(0));
    currencyCode = run.currency;
    payment_description = ChargeRequestSupport::firstLineDescription(run.chargeItems);
    chargeItems = run.chargeItems;
    scheduledTime = run.scheduledTime;
    // The order of the add calls fixes the signed text, with the key going in last through finish.
    // The literal repeats the paymentMethod set above, so the two have to change together.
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
    // The cast selects the base overload; without it this function would call itself without end.
    to_json(j, static_cast<const SavedCardChargeFields&>(b));
    putOptional(j, "cashAccount", b.cashAccount);
    putOptional(j, "orderPlacementChannel", b.orderPlacementChannel);
}

void from_json(const platform::Json& j, PayByCashAccountParams& b) {
    from_json(j, static_cast<SavedCardChargeFields&>(b));
    optional(j, "cashAccount", b.cashAccount);
    optional(j, "orderPlacementChannel", b.orderPlacementChannel);
}

} // namespace vorek
