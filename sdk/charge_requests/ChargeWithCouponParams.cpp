/*
 * Builds a charge body that contains its own coupon validation request, and converts it to and
 * from JSON. The constructor captures the run state once and derives the customer fields, cart,
 * description and signature from it, then nests a request made from the coupon, the partner id and
 * a reduced copy of the cart. The charged amount is worked out before the signature and the nested
 * request, since both reuse it.
 */
#include "sdk/charge_requests/ChargeWithCouponParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

namespace vorek {

using namespace platform::coding;

// The coupon and partner id are moved into the nested request and are not used afterwards. The
// amount parameter hides the member, so this->amount is the computed charge and a bare amount is
// the caller's input.
ChargeWithCouponParams::ChargeWithCouponParams(std::optional<std::string> coupon, std::optional<std::string> partnerId,
                                               std::optional<double> amount,
                                               const std::shared_ptr<AddressList>& address) {
    const auto run = ChargeRunState::capture();
    merchantCode = run.merchantCode.value_or("");
    merchantRefNum = run.merchantRefNum.value_or("");
    // Assigned as it is, so a missing profile id stays unset, whereas a missing merchant code or
    // mobile number becomes an empty string.
    customerProfileId = run.customerProfileId;
    customerMobile = run.customerMobile.value_or("");
    customerEmail = run.customerEmail.value_or("");
    customerCif = run.customerCif;
    branchCode = run.branchCode;
    customerName = run.customerName.value_or("");
    paymentMethod = run.paymentMethod;
    // A missing amount is treated as 0 before the calculation. The result goes out both as the
    // charge's amount and as the nested request's purchaseAmount, which keeps the two equal.
    this->amount = ChargeRequestSupport::chargedAmount(amount.value_or(0));
    currencyCode = run.currency;
    payment_description = ChargeRequestSupport::firstLineDescription(run.chargeItems);
    // Copies the list but shares the items, so the body points at the same line objects as the
    // run.
    chargeItems = run.chargeItems;
    // Signs merchant, reference, profile, payment method and amount in this order, closed with the
    // secure key. Neither the coupon nor the partner id is part of the signed text. The amount
    // member must already be set, because it is dereferenced here.
    signature = ChargeRequestSupport::signature(run, SignatureText()
                                                         .add(run.merchantCode)
                                                         .add(run.merchantRefNum)
                                                         .add(run.customerProfileId)
                                                         .add(run.paymentMethod)
                                                         .add(ChargeRequestSupport::amountText(*this->amount))
                                                         .finish(run.secureKey));
    scheduledTime = run.scheduledTime;
    // The code goes out exactly as passed here, unlike the promo validation body.
    this->coupon =
        CouponValidationRequestModel{VorekSDKConfigurationManager::shared()->getAppLanguage(), std::move(coupon),
                                     std::move(partnerId), getPurchaseItems(run.chargeItems), this->amount};
    // Without an address the member stays unset, and no PayWithAddress is made from a null
    // pointer.
    if (address) this->address = PayWithAddress(address);
    deliveryType = ChargeRequestSupport::deliveryOption(run);
    orderPlacementChannel = "app";
}

// Reduces charge lines to purchase items, keeping their order. For example, a line with id "A" and
// quantity 2, a null entry, and a line with id "B" and quantity 1 give two items: SKU "A" with 2
// and SKU "B" with 1.
std::vector<std::shared_ptr<PurchaseItemsParamsModel>> ChargeWithCouponParams::getPurchaseItems(
    const std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>>& lines) {
    std::vector<std::shared_ptr<PurchaseItemsParamsModel>> items;
    // A missing cart gives an empty list, so the nested request's purchaseItems is set but has no
    // elements.
    if (!lines) return items;
    for (const auto& line : *lines) {
        // Null entries are skipped, since the next lines read through the pointer.
        if (!line) continue;
        auto item = std::make_shared<PurchaseItemsParamsModel>();
        // The line's itemId becomes the item's itemSKU. The item's own itemId, price, description
        // and add-ons stay unset.
        item->itemSKU = line->itemId;
        item->quantity = line->quantity;
        items.push_back(std::move(item));
    }
    return items;
}

// Starts from a new object, so earlier content of j is dropped.
void to_json(platform::Json& j, const ChargeWithCouponParams& b) {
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
    putOptional(j, "description", b.payment_description);
    putOptional(j, "chargeItems", b.chargeItems);
    putOptional(j, "signature", b.signature);
    // The member is called coupon, but it holds the whole nested request; the bare code sits one
    // level deeper, under that object's own "coupon" key.
    putOptional(j, "couponValidationRequest", b.coupon);
    putOptional(j, "selectedShippingAddress", b.address);
    putOptional(j, "selectedDeliveryType", b.deliveryType);
    putOptional(j, "customerCif", b.customerCif);
    putOptional(j, "branchCode", b.branchCode);
    putOptional(j, "scheduledTime", b.scheduledTime);
    putOptional(j, "orderPlacementChannel", b.orderPlacementChannel);
}

// Mirrors the keys of to_json, including "description" and "couponValidationRequest", which differ
// from their members. The signature is read back as stored and is not checked against the other
// fields.
void from_json(const platform::Json& j, ChargeWithCouponParams& b) {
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
    optional(j, "couponValidationRequest", b.coupon);
    optional(j, "selectedShippingAddress", b.address);
    optional(j, "selectedDeliveryType", b.deliveryType);
    optional(j, "customerCif", b.customerCif);
    optional(j, "branchCode", b.branchCode);
    optional(j, "scheduledTime", b.scheduledTime);
    optional(j, "orderPlacementChannel", b.orderPlacementChannel);
}

} // namespace vorek
