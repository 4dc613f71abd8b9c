#pragma once
// The payment service: every charge and coupon operation of the checkout, each posting one
// request body to the gateway and handing the decoded reply to its completion (once, on the main
// queue, never before the operation has returned).
//
// Adding an operation (each family lives in its own file and its own region below):
//   1. Declare it, `virtual`, in the family's region with its full signature; the completion is
//      the last argument.
//   2. Define it in the family's file (PaymentInfoCards.cpp, PaymentInfoCharges.cpp,
//      PaymentInfoValU.cpp, PaymentInfoLoyalty.cpp), which includes
//      "sdk/services/PaymentInfoRoad.hpp", builds the request body and calls the common road:
//        void PaymentInfo::payUsingLoyalty(std::optional<double> amount, std::shared_ptr<AddressList> address,
//                                          ChargeCompletion completion) {
//            sendCharge(PayByLoyaltyParams(amount, address), std::move(completion));
//        }
//      `sendCharge` posts to the charge address with the common headers and decodes a
//      PaymentChargeResponse; `send<Reply>` takes any address, headers and reply type;
//      `sendUndecoded` hands on the reply's JSON object without decoding it.
//   The road reports a body that cannot be encoded, a client error, a missing body, a reply
//   that does not decode and a charge answer that names no charge through the completion; the
//   operation adds nothing of its own.
#include "platform/foundation/Json.hpp"
#include "platform/net/HttpTypes.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/installments/valUInstallmentsPlans.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class AddressList;
class CardDetailsModel;
struct PromoCodeResponseModel;

class PaymentInfo {
public:
    using ChargeCompletion = std::function<void(std::shared_ptr<PaymentChargeResponse>, std::shared_ptr<VorekError>)>;
    /// For replies handed on untyped (a value of any type, empty when there is none).
    using AnyCompletion = std::function<void(std::any, std::shared_ptr<VorekError>)>;
    template <class Reply>
    using ReplyCompletion = std::function<void(std::shared_ptr<Reply>, std::shared_ptr<VorekError>)>;

    static std::shared_ptr<PaymentInfo> shared();
    virtual ~PaymentInfo() = default;

    /// Whether the answer leaves the payer a step still to take (a next action, a wallet QR): the
    /// payment has not ended, so the customer's loyalty profile stays for the rest of the checkout.
    static bool leavesStepToTake(const PaymentChargeResponse& response);
    /// What a charge whose answer never came reports (code 107, the customer's own words in the
    /// run's language): the gateway may have taken the payment, so nobody may pay it again until
    /// the merchant has confirmed it.
    static std::shared_ptr<VorekError> outcomeUnknownError();

    // ---- Card charges: saved card, entered card, card number, cash account by card
    //      (PaymentInfoCards.cpp) ----
    /// Pays with an entered card (number, expiry, CVV) under the merchant's payment method.
    virtual void payWithClearCard(std::shared_ptr<CardDetailsModel> card, std::optional<double> amount,
                                  std::shared_ptr<AddressList> address, ChargeCompletion completion);
    /// Pays with a saved card's token and the CVV the customer typed.
    virtual void payWithSelectedCardToken(const SavedCard& card, const std::string& cvv, std::int64_t installmentPlanId,
                                          std::optional<double> amount, bool enable3DS,
                                          std::shared_ptr<AddressList> address, ChargeCompletion completion);
    /// The same request as payUsingCardNumber.
    virtual void payUsingCashAccount(std::optional<SavedCard> card, std::int64_t installmentPlanId,
                                     std::optional<bool> enable3DS, std::optional<double> amount,
                                     std::shared_ptr<AddressList> address, ChargeCompletion completion);
    /// Pays with the card number typed into the checkout's card-entry row.
    virtual void payUsingCardNumber(std::optional<SavedCard> card, std::int64_t installmentPlanId,
                                    std::optional<bool> enable3DS, std::optional<double> amount,
                                    std::shared_ptr<AddressList> address, ChargeCompletion completion);

    // ---- Reference number, wallet, QR, cash on delivery, cash account, AVL, coupon charge and
    //      promo-code validation (PaymentInfoCharges.cpp) ----
    /// The arguments of an AVL transfer, labelled as the checkout passes them.
    struct AVLArguments {
        std::optional<SavedCard> card{};
        std::optional<bool> enable3DS{};
        std::optional<double> amount{};
        std::optional<std::string> senderName{};
        std::optional<std::string> transactionPurpose{};
        std::optional<std::string> beneficiaryName{};
        std::optional<std::string> beneficiaryWalletNumber{};
    };

    /// A charge to pay later at an outlet; the reply carries the reference number.
    virtual void payUsingReferenceNumber(std::optional<double> amount, std::shared_ptr<AddressList> address,
                                         ChargeCompletion completion);
    /// Validates a promo code against the cart (the code goes upper-cased). The answer is the
    /// caller's: the loyalty service's voucher and discount stay as they were, whatever it says.
    virtual void validatePromoCode(const std::string& coupon, const std::string& partnerId,
                                   std::optional<double> amount, ReplyCompletion<PromoCodeResponseModel> completion);
    /// A charge carrying its own coupon validation request; the reply is handed on undecoded.
    virtual void couponWithChargeRequest(const std::string& coupon, const std::string& partnerId, double amount,
                                         std::shared_ptr<AddressList> address, AnyCompletion completion);
    /// The older coupon validation: an empty body without the common headers.
    virtual void validatePromoCode(AnyCompletion completion);
    /// A wallet charge by a request to pay sent to `walletNumber`.
    virtual void payUsingR2P(const std::string& walletNumber, std::optional<double> amount,
                             std::shared_ptr<AddressList> address, ChargeCompletion completion);
    /// A wallet charge answered with a QR code.
    virtual void payUsingQRCode(std::optional<double> amount, std::shared_ptr<AddressList> address,
                                ChargeCompletion completion);
    virtual void payUsingCashOnDelivery(std::optional<double> amount, std::shared_ptr<AddressList> address,
                                        ChargeCompletion completion);
    /// A charge from the customer's cash account.
    virtual void payUsingCashAccount(std::optional<double> amount, std::shared_ptr<AddressList> address,
                                     ChargeCompletion completion);
    /// A card-funded transfer to a beneficiary's wallet.
    virtual void loadAVL(const AVLArguments& arguments, ChargeCompletion completion);

    // ---- ValU verification and charge (PaymentInfoValU.cpp) ----
    /// Asks the gateway to verify a ValU customer code for the amount; completes with the
    /// tenures on offer.
    virtual void getValUInstallments(const std::string& valuCustomerCode, std::optional<double> amount,
                                     ReplyCompletion<valUInstallmentsPlans> completion);
    /// Charges the order with ValU: the verification answer, the chosen tenure and the customer's
    /// one-time password.
    virtual void payUsingValUInstallments(const std::string& valuCustomerCode,
                                          std::shared_ptr<valUInstallmentsPlans> valUInstallments,
                                          std::optional<TenureList> selectedPlan, std::optional<std::string> otp,
                                          std::optional<double> amount, std::shared_ptr<AddressList> address,
                                          ChargeCompletion completion);

    // ---- Loyalty points (PaymentInfoLoyalty.cpp) ----
    /// Pays `amount` with the customer's loyalty points. A charge response means the points and
    /// any voucher are spent (see sendCharge) and the cached loyalty profile is out of date: it is cleared.
    virtual void payUsingLoyalty(std::optional<double> amount, std::shared_ptr<AddressList> address,
                                 ChargeCompletion completion);

protected:
    /// The server address followed by the charge path.
    static std::string chargeAddress();

    /// POSTs `body` (encoded to its JSON object) to the charge address with the common headers
    /// and decodes a PaymentChargeResponse. A completed payment (a reply without error and
    /// without a 3-D Secure step still to come) spends the loyalty redemption: the applied voucher
    /// and the redeemed points are never sent again. A charge that went out and got no answer that
    /// could be read (`VorekError::answerLost`, or a successful status whose body does not decode)
    /// completes with `outcomeUnknownError`. Defined in PaymentInfoRoad.hpp.
    template <class Body>
    void sendCharge(const Body& body, ChargeCompletion completion);
    /// POSTs `body` to `address` with `headers` and decodes `Reply`.
    template <class Reply, class Body>
    void send(const std::string& address, const Body& body, std::optional<platform::HttpHeaders> headers,
              ReplyCompletion<Reply> completion);
    /// POSTs `body` to `address` with `headers`; completes with the reply's JSON object (as a
    /// platform::Json inside the std::any, empty when the reply had none) on success.
    template <class Body>
    void sendUndecoded(const std::string& address, const Body& body, std::optional<platform::HttpHeaders> headers,
                       AnyCompletion completion);

    /// Whether a decoded charge answer names a charge: a status, a reference number, a wallet QR,
    /// or a next action (the payer's step, a charge in progress, whatever address it gives: the
    /// step opens empty when it has none to load). One that names none (`{}`, or only keys of no
    /// charge) is no answer to act on: sendCharge reports it as error 102, like a reply that does
    /// not decode, and nothing of it reads as a payment.
    static bool namesCharge(const PaymentChargeResponse& response);
    /// Run by sendCharge on every answer, before the operation's completion.
    static void chargeAnswered(const std::shared_ptr<PaymentChargeResponse>& response,
                               const std::shared_ptr<VorekError>& error);

    /// The untyped road under the three above: a null `dictionary` means the body could not be
    /// encoded, which completes with error 9944 "Invalid Request" and sends nothing.
    using RawCompletion = std::function<void(std::shared_ptr<const platform::Json> dictionary,
                                             std::optional<std::string> data, std::shared_ptr<VorekError> error)>;
    static void post(const std::string& address, std::shared_ptr<const platform::Json> dictionary,
                     std::optional<platform::HttpHeaders> headers, RawCompletion completion);
    /// Decodes a reply as `T` with the strict rules, from the client's parsed `dictionary` when it
    /// has one, from the body otherwise; error 102 when absent or undecodable.
    template <class T>
    static std::shared_ptr<T> decodeBody(const std::shared_ptr<const platform::Json>& dictionary,
                                         const std::optional<std::string>& data, std::shared_ptr<VorekError>& error);
};

} // namespace vorek
