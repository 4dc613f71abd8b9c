#pragma once
// The state behind the checkout screen: the merchant record with its payment methods, the
// customer's loyalty profile, the chosen method and its details, the AVL inputs, the voucher and
// points state, the address and courier, and the table's sections. It loads the merchant, the
// loyalty profile and a courier, computes the order's amounts, checks that the chosen method has
// what it needs and starts exactly one gateway operation per confirmation. It creates no views:
// values a screen redraws from are binding boxes, one-off results are event streams.
//
// Hold it in a std::shared_ptr: every request's completion keeps the view model alive until it
// runs. Everything runs on the main queue.
#include "platform/rx/DisposeBag.hpp"
#include "platform/rx/PublishSubject.hpp"
#include "platform/uikit/Color.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/charge_requests/PromoCodeResponseModel.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/OrderLedger.hpp"
#include "sdk/installments/InstallmentPlansData.hpp"
#include "sdk/installments/valUInstallmentsPlans.hpp"
#include "sdk/loyalty/CustomerLoyaltyInfo.hpp"
#include "sdk/merchant/Merchant.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "sdk/shipping/Courier.hpp"
#include "sdk/ui_base/BaseViewModel.hpp"
#include "sdk/ui_base/HostRoute.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vorek {

class TextInputCellViewModel;
class CreditCardTableCellViewModel;

class PaymentDetailsViewModel : public BaseViewModel {
public:
    using Sections = std::vector<std::shared_ptr<SectionViewModel>>;
    using InstallmentPlansList = std::vector<std::shared_ptr<InstallmentPlansData>>;
    using ChargeStream = platform::PublishSubject<std::shared_ptr<PaymentChargeResponse>>;

    /// What the confirm action hands to the validation, by name.
    struct ValidationInput {
        /// The wallet mobile-number row.
        std::shared_ptr<TextInputCellViewModel> mobileNumberRowVM{};
        /// The ValU customer-code row.
        std::shared_ptr<TextInputCellViewModel> valuCustomerCodeRowVM{};
        /// The saved card's CVV as last entered in the prompt.
        std::optional<std::string> cvvForSelectedCard{};
        /// The ValU one-time code as last entered in the prompt.
        std::optional<std::string> valUOtp{};
        /// The card-entry row of an anonymous customer.
        std::shared_ptr<CreditCardTableCellViewModel> creditCardNumberRowVM{};
    };
    /// Told which extra input to ask for: "PayUsingCC" (a CVV) or "VALU" (a one-time code).
    using ValidationCompletion = std::function<void(const std::string&)>;

    /// Reads the launch merchant's service type and the 3-D Secure setting once, now.
    PaymentDetailsViewModel();

    // ---- Binding boxes and streams (never replaced) ----
    /// True while a request started here is in flight; one flag for all requests.
    Observable<bool> isLoading{false};
    /// The checkout table's sections; the table builder writes them.
    Observable<Sections> sectionViewModels{Sections{}};
    /// Every failure of a request started here.
    platform::PublishSubject<std::shared_ptr<VorekError>> error;
    /// The last merchant record received (an empty record at first).
    Observable<std::shared_ptr<Merchant>> merchant;
    /// The wallet option of the mobile-wallet method.
    Observable<WalletPaymentMethods> selectedWalletPaymentMethod{WalletPaymentMethods::none};
    /// The customer's loyalty profile (empty at first).
    Observable<CustomerLoyaltyInfo> customerInfo{CustomerLoyaltyInfo{}};
    /// The purpose of the AVL transfer, chosen in the screen's picker.
    Observable<std::string> avlTransactionPurpose{std::string()};
    /// Set when the AVL purpose field is tapped; the screen opens its picker and resets it.
    Observable<bool> transactionPurposesTapped{false};
    /// The amount taken off the order: the voucher's discount or the redeemed points' value.
    Observable<double> discount{0.0};
    Observable<bool> isVoucherApplied{false};
    /// The card chosen in the card chooser or just added.
    platform::PublishSubject<SavedCard> selectedCardObserver;
    ChargeStream payByRefNumberResponse;
    /// Declared for the screen; nothing publishes on it.
    ChargeStream payByLoyaltyResponse;
    /// Card, AVL, loyalty, cash-on-delivery and cash-account charges.
    ChargeStream payBySelectedCardResponse;
    Observable<InstallmentPlansList> installmentPlans{InstallmentPlansList{}};
    ChargeStream payByR2PResponse;
    ChargeStream payUsingQRCodeResponse;
    platform::PublishSubject<PromoCodeResponseModel> promoCodeResponse;
    /// The ValU verification answer for the customer's code (empty at first).
    Observable<std::shared_ptr<valUInstallmentsPlans>> valUInstallmentsResponse;
    ChargeStream payByValUResponse;

    // ---- State the screen, the table builder and the rows read and write ----
    /// The same record as `merchant`, for direct reads.
    std::shared_ptr<Merchant> merchantInfo;
    std::optional<SavedCard> selectedCard;
    std::shared_ptr<PaymentMethods> selectedPaymentMethod;
    bool isMerchantSupportsInstallments = false;
    std::optional<InstallmentPlans> selectedInstallmentPlan;
    std::optional<std::string> cvvForSelectedCard;
    std::optional<std::string> otpForValUPayment;
    bool avlMode = false;
    double avlAmount = 0;
    std::string avlSenderName;
    bool anonymousMode = false;
    /// "PICKUP", "DELIVERY", "DINING_IN" or whatever the host passed.
    std::optional<std::string> serviceType;
    /// True while the chosen method takes no voucher (see `takesVoucher`).
    bool addVoucherDimmed = false;
    bool loyaltyPointsDimmed = false;
    bool enable3Ds = false;
    /// The voucher code the customer typed.
    std::optional<std::string> promoCode;
    std::optional<TenureList> selectedValUInstallmentPlan;
    /// The sub-total that the ValU verification held in `valUInstallmentsResponse` was made for,
    /// and its tenures priced for; none while no verification is held.
    std::optional<double> valUVerifiedAmount;
    /// The sub-total whose plan tiles the customer chose `selectedInstallmentPlan` from.
    std::optional<double> installmentPlanAmount;
    std::shared_ptr<AddressList> address;
    std::shared_ptr<Courier> courier;
    std::optional<ControllerType> controllerType = ControllerType::paymentMethods;
    platform::Color cellBackgroundColor = platform::Color::clear();

    /// Whether the launch data carries a shipping address.
    virtual bool isSDKGivenAddress() const;

    // ---- Loading ----
    /// Loads the merchant into `merchant`, or reports the failure on `error`. Once the screen no
    /// longer shows (`isOnScreen`) or its launch was closed or replaced, the merchant goes to
    /// `hostRoute` alone and a failure to no one.
    virtual void getMerchantInfo();
    /// From the loyalty service's cached profile when it holds one, else from the gateway.
    virtual void fetchCustomerInfo();

    // ---- Amounts ----
    /// The cart's lines and add-ons; in AVL mode the AVL amount, which becomes the only cart line.
    /// Summed exactly on the decimal values (`CartAmounts`) and rounded to the piastre once, as are
    /// the fees, delivery, discount, tax and total below: the one order amount that is shown, sent
    /// and signed.
    virtual double getSubTotal();
    /// The selected method's fee on `orderAmount` (the launch's AVL fee in AVL mode).
    virtual double getVorekFees(std::optional<double> orderAmount);
    virtual double getDeliveryfees();
    virtual double getVoucherDiscount();
    /// Sub-total, fees, delivery and tax; no discount taken off.
    virtual double getTotalAmount();
    virtual double getTax();

    // ---- Figures a look-up worked out ----
    /// Whether the checkout keeps figures worked out for a sub-total other than today's: a ValU
    /// verification (with its tenures and the one chosen), or an installment plan chosen from
    /// tiles priced for another amount.
    bool keepsFiguresOfAnotherAmount();
    /// Lets go of those figures, so that nothing is charged against them: the ValU verification,
    /// its chosen tenure and a one-time code typed for it; the installment plan chosen. Returns
    /// whether the ValU verification went (the customer verifies again for the figure shown).
    bool letGoOfFiguresOfAnotherAmount();

    // ---- Validation ----
    /// Checks what the chosen method needs and ends in one toast, one call of `completion`, one
    /// gateway operation, or nothing. While a charge started here is in flight it does nothing.
    virtual void validatePaymentMethod(const ValidationInput& input, const ValidationCompletion& completion);

    // ---- Gateway operations ----
    // A charge (every pay... operation, loadAVL and the ValU payment) is refused while another
    // charge started here is in flight, so one confirmation sends at most one charge.
    virtual void payUsingReferenceNumber();
    virtual void payWithSelectedCardToken(const SavedCard& card, const std::string& cvv, std::int64_t installmentPlanId,
                                          bool enable3DS);
    virtual void payUsingCardNumber(std::optional<SavedCard> card, std::int64_t installmentPlanId,
                                    std::optional<bool> enable3DS);
    virtual void loadAVL(std::optional<SavedCard> card, std::optional<std::string> senderName,
                         std::optional<std::string> transactionPurpose, std::optional<bool> enable3DS);
    virtual void payUsingLoyalty();
    virtual void payUsingCashOnDelivery();
    virtual void payUsingCashAccount();
    virtual void validatePromoCode(const std::string& code);
    virtual void couponWithChargeRequest(const std::string& coupon);
    virtual void getValUInstallments(const std::string& valuCustomerCode);
    virtual void payUsingValUInstallments(const std::string& valuCustomerCode, std::optional<std::string> otp);
    /// Only when the merchant supports installments; may answer before returning (cached plans).
    virtual void getInstallmentPlans();
    virtual void payUsingR2P(const std::string& mobileNumber);
    virtual void payUsingQRCode();

    /// Whether the gateway accepted a payment request of this checkout's order for the wallet
    /// `mobileNumber` (blanks aside): a second one would ask the customer to pay twice.
    bool walletRequestSent(const std::string& mobileNumber) const;
    /// Whether a wallet request's answer says the gateway sent the request on.
    static bool isAcceptedWalletRequest(const std::shared_ptr<PaymentChargeResponse>& response);

    /// Whether a charge started here is waiting for its answer.
    bool isChargeInFlight() const { return chargeInFlight_; }
    /// The checkout opens a 3-D Secure step: this order's payment is on its way until the
    /// returned hold is let go by its last owner (the step's panel, once its page no longer loads).
    std::shared_ptr<void> holdChargesForStep();
    /// The order as this checkout's launch sees it (OrderLedger): on its way (a charge or a 3-D
    /// Secure step of it, of this checkout or another launch's for the same merchant and order
    /// reference, may still be taking its money), paid or left unknown since the host made the
    /// launch call (by any launch), or free. Only a free order is charged.
    OrderLedger::Standing orderStanding() const;
    /// What the checkout calls when its 3-D Secure step ends the payment (wherever the end lands):
    /// paid, or unknown when the issuer's page took the request and its answer never came. Every
    /// launch begun before then charges the order no more.
    std::function<void(OrderLedger::Standing)> settlesOrder();
    /// The order reference the last charge started here was sent with ("" when the launch has none).
    const std::string& chargedOrderReference() const { return chargedOrderReference_; }
    /// The payer's step (3-D Secure) paid the charge that asked for it: a loyalty, cash-on-delivery
    /// or cash-account charge then drops the customer's profile, as its answer would have.
    void stepPaid();

    // A charge answered once the screen has gone (`screenGone`) goes to the host as it is, once,
    // through `hostRoute`: the answer to its success callback, a failure to its error callback.
    /// The screen took the answer of the last charge from this view model's streams.
    void chargeAnswerTaken() { chargeAnswerAwaited_ = false; }

    // ---- Couriers, address and points ----
    /// The first courier found for `address`; `completion` runs once when the search answers
    /// with a list, never on a failure.
    void fetchCourierForDeliveryServiceType(const std::shared_ptr<AddressList>& address, std::function<void()> completion);
    /// The first pick-up courier; `completion` as above.
    void fetchCourierForPickupServiceType(std::function<void()> completion);
    /// Every courier of the search whose first option's code is the service type becomes the
    /// courier in turn (the last match stays); `completion` runs once per match.
    void fetchCourierForAddress(const std::shared_ptr<AddressList>& address, std::function<void()> completion);
    /// The launch data's shipping address becomes `address`.
    void selectSDKGivenAddress();
    /// No points are redeemed with the next charge: points and their value become absent.
    void clearLoyaltyPoints();
    /// The redeem-points row reports the money value of the points it accepted, or 0 when it
    /// rejected or cleared the amount. A new value becomes the discount; 0 also ends the
    /// redemption in the loyalty service, so no charge redeems points the screen no longer shows,
    /// and takes off only what points added: an applied voucher keeps its discount. A value from
    /// a row of a method without points is ignored.
    void applyPointsDiscount(double monetaryValue);
    /// The applied voucher stops applying: it leaves the loyalty service with its flag, in one
    /// step. The discount is the caller's: points that push a voucher out bring their own value.
    void endVoucher();
    /// The customer takes the applied voucher off: the voucher and its discount go together.
    void removeVoucher();
    /// Another payment method is chosen: no discount stays, neither redeemed points nor a voucher.
    void resetDiscount();
    /// Whether the chosen method offers the redeem-points row (card, loyalty and cash account).
    bool redeemsPoints() const;
    /// Whether a voucher may apply while `method` is chosen.
    static bool takesVoucher(const std::shared_ptr<PaymentMethods>& method);
    /// Set when a method change drops redeemed points: the points rows built until the row reports
    /// an amount again show their field cleared.
    bool clearPointsRow = false;
    /// Whether the break-up shows an applied voucher (its row shows only outside AVL and
    /// anonymous checkouts).
    bool showsVoucher() const;

private:
    /// The entered card of an anonymous customer, or none after at most one toast.
    virtual std::optional<SavedCard> savedCardForCreditCardValidation(
        const std::shared_ptr<CreditCardTableCellViewModel>& row);

    /// This view model, owned, for completions to hold.
    std::shared_ptr<PaymentDetailsViewModel> self();
    /// Starts a charge unless one is in flight or its amounts cannot be charged: sets the flags,
    /// hands the loyalty service the discounts the break-up shows, and returns the sub-total to send.
    std::optional<double> beginCharge();
    /// Why the order cannot go out in a charge, or null: its amounts (a sub-total below 0, one that
    /// is not finite or has no amount text, a total below 0 once the fees are added, a host AVL fee
    /// that is no number or below 0), or launch data a charge carries but no body can (see
    /// `unsendableLaunchData`). The AVL amount the customer types is checked, with its own toast,
    /// where it is sent.
    std::shared_ptr<VorekError> unchargeableAmount();
    /// Why the host's data that this checkout's requests carry cannot be sent (changed since the
    /// launch to a text that is not UTF-8, or a cart line that is not there), or null.
    std::shared_ptr<VorekError> unsendableLaunchData() const;
    /// The loyalty service's voucher and points as the break-up shows them: the voucher only while
    /// its row shows, the points' value only as the discount shown without a voucher.
    void alignRedemptionWithBreakUp();
    /// The common ending of a charge: flags off, then the error or the response on `stream`.
    /// `endsPayment` false for a wallet's request or QR code, which the customer still pays in her
    /// wallet: its answer settles nothing.
    std::function<void(std::shared_ptr<PaymentChargeResponse>, std::shared_ptr<VorekError>)> chargeCompletion(
        ChargeStream stream, bool dropsLoyaltyProfile, bool endsPayment = true);
    using CourierList = std::optional<std::vector<std::shared_ptr<Courier>>>;
    void findCouriers(const std::shared_ptr<AddressList>& address, bool forPickup,
                      std::function<void(CourierList)> onList);

    /// Sends a charge's answer to the host directly (no screen goes on with it).
    void reportToHost(const std::shared_ptr<PaymentChargeResponse>& response,
                             const std::shared_ptr<VorekError>& failure);
    /// After a charge's answer went to the streams: should the screen be gone before it arrives
    /// there, the host gets it instead.
    void awaitScreen(const std::shared_ptr<PaymentChargeResponse>& response, const std::shared_ptr<VorekError>& failure);

    /// The order's name in the ledger: the merchant and order reference, or, for an order without
    /// a reference, this launch alone.
    std::string orderKey() const;
    /// The mark of this checkout's launch (its own, made as it was built, outside any launch).
    const OrderLedger::Mark* launchMark() const;
    /// Whether no charge may start now: one is answered, or the order's payment is on its way or
    /// was made by an earlier launch's step.
    bool takesNoCharge() const;

    bool chargeInFlight_ = false;
    std::shared_ptr<const OrderLedger::Mark> ownMark_;
    /// The order held while the charge started here is unanswered, and the hold that an answer
    /// asking for the 3-D Secure step hands to that step.
    std::shared_ptr<void> chargeHold_;
    std::shared_ptr<void> stepHold_;
    bool chargeAnswerAwaited_ = false;
    std::string chargedOrderReference_;
    bool stepDropsLoyaltyProfile_ = false;
    /// The wallet numbers (blanks removed) whose payment request the gateway accepted.
    std::set<std::string> requestedWallets_;
    platform::DisposeBag disposable;
};

} // namespace vorek
