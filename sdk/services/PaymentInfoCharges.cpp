// The payment service's non-card charges and promo-code validation.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/charge_requests/AVLParams.hpp"
#include "sdk/charge_requests/ChargeWithCouponParams.hpp"
#include "sdk/charge_requests/PayByCashAccountParams.hpp"
#include "sdk/charge_requests/PayByCashOnDeliveryParams.hpp"
#include "sdk/charge_requests/PayByRefNumberParameters.hpp"
#include "sdk/charge_requests/PayByWalletParams.hpp"
#include "sdk/charge_fields/PromoCodeParams.hpp"
#include "sdk/charge_requests/PromoCodeParamsModel.hpp"
#include "sdk/charge_requests/PromoCodeResponseModel.hpp"
#include "sdk/services/PaymentInfoRoad.hpp"

namespace vorek {

// The body carries the amount and the address. The completion gets the typed charge answer after
// the checks in sendCharge.
void PaymentInfo::payUsingReferenceNumber(std::optional<double> amount, std::shared_ptr<AddressList> address,
                                          ChargeCompletion completion) {
    sendCharge(PayByRefNumberParameters(amount, address), std::move(completion));
}

// Validation is no charge, so it goes through send to an address of its own. No outcome is
// reported to chargeAnswered, and a reply that cannot be decoded comes back as the plain decoding
// error.
void PaymentInfo::validatePromoCode(const std::string& coupon, const std::string& partnerId,
                                    std::optional<double> amount, ReplyCompletion<PromoCodeResponseModel> completion) {
    send<PromoCodeResponseModel>(PromoCodeParams::urlToValidatePromoCode(), PromoCodeParams(coupon, partnerId, amount),
                                 APIHeader::getAPIHeader(), std::move(completion));
}

// Posts to the charge address but takes the undecoded road, so the completion receives JSON inside
// a std::any rather than a PaymentChargeResponse, and chargeAnswered is not called. The amount is
// required here, unlike in the other charges.
void PaymentInfo::couponWithChargeRequest(const std::string& coupon, const std::string& partnerId, double amount,
                                          std::shared_ptr<AddressList> address, AnyCompletion completion) {
    sendUndecoded(chargeAddress(), ChargeWithCouponParams(coupon, partnerId, amount, address),
                  APIHeader::getAPIHeader(), std::move(completion));
}

// Differs from the overload above in three ways: the body is a default-built PromoCodeParamsModel,
// no headers are given, and the result is wrapped in a std::any.
void PaymentInfo::validatePromoCode(AnyCompletion completion) {
    send<PromoCodeResponseModel>(PromoCodeParamsModel::urlToValidateCoupon(), PromoCodeParamsModel(), std::nullopt,
                                 [completion = std::move(completion)](std::shared_ptr<PromoCodeResponseModel> reply,
                                                                      std::shared_ptr<VorekError> error) {
                                     // The any holds a PromoCodeResponseModel by value, not the
                                     // shared pointer, so callers must cast to the model type. On
                                     // failure the reply is null and the any stays empty, which
                                     // keeps the null pointer from being dereferenced.
                                     completion(reply ? std::any(*reply) : std::any(), error);
                                 });
}

// Shares PayByWalletParams with payUsingQRCode; the presence of a wallet number is what tells the
// two requests apart.
void PaymentInfo::payUsingR2P(const std::string& walletNumber, std::optional<double> amount,
                              std::shared_ptr<AddressList> address, ChargeCompletion completion) {
    sendCharge(PayByWalletParams(walletNumber, amount, address), std::move(completion));
}

// Passes std::nullopt for the wallet number, which is not the same as passing an empty string.
void PaymentInfo::payUsingQRCode(std::optional<double> amount, std::shared_ptr<AddressList> address,
                                 ChargeCompletion completion) {
    sendCharge(PayByWalletParams(std::nullopt, amount, address), std::move(completion));
}

void PaymentInfo::payUsingCashOnDelivery(std::optional<double> amount, std::shared_ptr<AddressList> address,
                                         ChargeCompletion completion) {
    sendCharge(PayByCashOnDeliveryParams(amount, address), std::move(completion));
}

// Chosen when no card is given; the overload with a card sends a card charge body.
void PaymentInfo::payUsingCashAccount(std::optional<double> amount, std::shared_ptr<AddressList> address,
                                      ChargeCompletion completion) {
    sendCharge(PayByCashAccountParams(amount, address), std::move(completion));
}

// The arguments are passed by position, so they must stay in the constructor's order. The names
// and the wallet number stand side by side and are easy to swap.
void PaymentInfo::loadAVL(const AVLArguments& a, ChargeCompletion completion) {
    sendCharge(AVLParams(a.card, a.enable3DS, a.amount, a.senderName, a.transactionPurpose, a.beneficiaryName,
                         a.beneficiaryWalletNumber),
               std::move(completion));
}

} // namespace vorek
