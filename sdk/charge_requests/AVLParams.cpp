/*
 * Builds the body of a card-funded transfer and converts it and its small key-value types to and
 * from JSON. The constructor captures the run state once, combines it with the card and the
 * caller's texts, and replaces the cart with a single line for the transferred amount. The steps
 * are ordered: the amount comes first, then the line, then the description taken from that line,
 * and the signature after the fields it reads. The 3-D Secure fields are filled in just when the
 * caller asks for them.
 */
#include "sdk/charge_requests/AVLParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"

namespace vorek {

using namespace platform::coding;

// The parameters amount and enable3DS hide the members of the same name, so the members are
// written through this->. Missing inputs do not stop construction: an absent text becomes an empty
// string and an absent amount is passed on as 0.
AVLParams::AVLParams(const std::optional<SavedCard>& card, std::optional<bool> enable3DS, std::optional<double> amount,
                     std::optional<std::string> senderName, std::optional<std::string> transactionPurpose,
                     std::optional<std::string> beneficiaryName, std::optional<std::string> beneficiaryWalletNumber) {
    // One capture serves the whole constructor, so the body fields and the signature are drawn
    // from the same values.
    const auto run = ChargeRunState::capture();
    // Takes a pointer to a SavedCard member and returns that field's text. It gives an empty
    // string both when there is no card and when the card lacks the field, so with no card all
    // four card fields become "" rather than unset.
    auto cardText = [&card](const std::optional<std::string> SavedCard::*field) {
        return card ? ((*card).*field).value_or("") : std::string();
    };
    merchantCode = run.merchantCode.value_or("");
    merchantRefNum = run.merchantRefNum.value_or("");
    // The member starts as an empty string, so a run without a profile id keeps "" here; a plain
    // assignment would make it unset.
    if (run.customerProfileId) customerProfileId = run.customerProfileId;
    cardNumber = cardText(&SavedCard::cardNumber);
    cardExpiryYear = cardText(&SavedCard::cardExpiryYear);
    cardExpiryMonth = cardText(&SavedCard::cardExpiryMonth);
    cvv = cardText(&SavedCard::cvv);
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    paymentMethod = "PayUsingCC";
    // The result is stored before the charge line and the signature are built, because both read
    // this member and not the caller's raw amount.
    this->amount = ChargeRequestSupport::chargedAmount(amount.value_or(0));
    currencyCode = run.currency;
    // The transfer is the order's one line, whatever cart the launch gave.
    chargeItems = std::vector<std::shared_ptr<ChargeItemsParamsModel>>{
        std::make_shared<ChargeItemsParamsModel>("item_AVL", "", this->amount.value_or(0), 1)};
    // Reads the list assigned just above, not the launch's cart, so the description follows the
    // transfer line. Moving this call above that assignment would hand it an unset list.
    payment_description = ChargeRequestSupport::firstLineDescription(chargeItems);
    // The add calls fix the order of the signed text: merchant, reference, profile, method,
    // amount, card number, expiry year, expiry month and cvv, closed with the secure key. The
    // dereferenced members were all given a value above, which makes the dereference valid. The
    // method is a second literal here, so it must be changed together with paymentMethod.
    signature = ChargeRequestSupport::signature(run, SignatureText()
                                                         .add(*merchantCode)
                                                         .add(*merchantRefNum)
                                                         .add(run.customerProfileId)
                                                         .add("PayUsingCC")
                                                         .add(ChargeRequestSupport::amountText(*this->amount))
                                                         .add(*cardNumber)
                                                         .add(*cardExpiryYear)
                                                         .add(*cardExpiryMonth)
                                                         .add(*cvv)
                                                         .finish(run.secureKey));
    // All four entries are present even when a text is missing. With only senderName "Ann" given,
    // the list holds senderName with "Ann" and the other three keys with "".
    customProperties = std::vector<CustomProperty>{
        {"senderName", senderName.value_or("")},
        {"transactionPurpose", transactionPurpose.value_or("")},
        {"beneficiaryName", beneficiaryName.value_or("")},
        {"beneficiaryWalletNumber", beneficiaryWalletNumber.value_or("")},
    };
    // Sets a list with no elements, which is different from leaving the member unset. The type
    // needs its vorek:: prefix because the member of the same name hides it inside the class.
    extraBillingAccKeys = std::vector<vorek::extraBillingAccKeys>{};
    // Unset and false are treated alike: enable3DS, authCaptureModePayment and returnUrl then all
    // stay unset. With true, the three are set together, and authCaptureModePayment becomes an
    // explicit false.
    if (enable3DS.value_or(false)) {
        this->enable3DS = true;
        authCaptureModePayment = false;
        returnUrl = ChargeRequestSupport::returnURL();
    }
    language = "en-gb";
}

void to_json(platform::Json& j, const CustomProperty& p) {
    j = platform::Json::object();
    put(j, "key", p.key);
    put(j, "value", p.value);
}
// Both texts are plain strings with no unset state, so they are read with required, unlike the
// fields of the body.
void from_json(const platform::Json& j, CustomProperty& p) {
    required(j, "key", p.key);
    required(j, "value", p.value);
}
// The first key here is "code", where CustomProperty uses "key"; the two types are not
// interchangeable on the wire.
void to_json(platform::Json& j, const extraBillingAccKeys& k) {
    j = platform::Json::object();
    put(j, "code", k.code);
    put(j, "value", k.value);
}
void from_json(const platform::Json& j, extraBillingAccKeys& k) {
    required(j, "code", k.code);
    required(j, "value", k.value);
}

void to_json(platform::Json& j, const AVLParams& b) {
    j = platform::Json::object();
    putOptional(j, "merchantCode", b.merchantCode);
    putOptional(j, "merchantRefNum", b.merchantRefNum);
    putOptional(j, "customerProfileId", b.customerProfileId);
    putOptional(j, "cardNumber", b.cardNumber);
    putOptional(j, "cardExpiryYear", b.cardExpiryYear);
    putOptional(j, "cardExpiryMonth", b.cardExpiryMonth);
    putOptional(j, "cvv", b.cvv);
    putOptional(j, "customerMobile", b.customerMobile);
    putOptional(j, "customerEmail", b.customerEmail);
    putOptional(j, "paymentMethod", b.paymentMethod);
    putOptional(j, "amount", b.amount);
    putOptional(j, "currencyCode", b.currencyCode);
    // The one key in this list that differs from its member name.
    putOptional(j, "description", b.payment_description);
    putOptional(j, "chargeItems", b.chargeItems);
    putOptional(j, "signature", b.signature);
    putOptional(j, "customProperties", b.customProperties);
    putOptional(j, "extraBillingAccKeys", b.extraBillingAccKeys);
    putOptional(j, "returnUrl", b.returnUrl);
    putOptional(j, "enable3DS", b.enable3DS);
    putOptional(j, "authCaptureModePayment", b.authCaptureModePayment);
    putOptional(j, "language", b.language);
}

// Fills the body from the same keys that to_json writes. It copies what was stored and does not
// recompute the amount, description or signature.
void from_json(const platform::Json& j, AVLParams& b) {
    optional(j, "merchantCode", b.merchantCode);
    optional(j, "merchantRefNum", b.merchantRefNum);
    optional(j, "customerProfileId", b.customerProfileId);
    optional(j, "cardNumber", b.cardNumber);
    optional(j, "cardExpiryYear", b.cardExpiryYear);
    optional(j, "cardExpiryMonth", b.cardExpiryMonth);
    optional(j, "cvv", b.cvv);
    optional(j, "customerMobile", b.customerMobile);
    optional(j, "customerEmail", b.customerEmail);
    optional(j, "paymentMethod", b.paymentMethod);
    optional(j, "amount", b.amount);
    optional(j, "currencyCode", b.currencyCode);
    optional(j, "description", b.payment_description);
    optional(j, "chargeItems", b.chargeItems);
    optional(j, "signature", b.signature);
    optional(j, "customProperties", b.customProperties);
    optional(j, "extraBillingAccKeys", b.extraBillingAccKeys);
    optional(j, "returnUrl", b.returnUrl);
    optional(j, "enable3DS", b.enable3DS);
    optional(j, "authCaptureModePayment", b.authCaptureModePayment);
    optional(j, "language", b.language);
}

} // namespace vorek
