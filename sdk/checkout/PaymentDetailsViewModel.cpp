#include "sdk/checkout/PaymentDetailsViewModel.hpp"

#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"
#include "sdk/card_manager/CardManagerConstants.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/charge_fields/PromoCodeParams.hpp"
#include "sdk/checkout/CheckoutConstants.hpp"
#include "sdk/checkout/cells/CreditCardTableCellViewModel.hpp"
#include "sdk/checkout/cells/PointsToRedeemCellViewModel.hpp"
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"
#include "sdk/core/CartAmounts.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/DecimalAmount.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/MinorUnit.hpp"
#include "sdk/core/OrderLedger.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/SendableLaunchData.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/services/InstallmentPlansInfo.hpp"
#include "sdk/merchant/MerchantInfo.hpp"
#include "sdk/services/PaymentInfo.hpp"
#include "sdk/shipping/ShippingInfo.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>

namespace vorek {

namespace {

void toast(const std::string& key) { showToastWithMessage(Localized::getString(key)); }

/// The first delivery option of `courier`, or none.
std::shared_ptr<DeliveryDataModel> firstOption(const std::shared_ptr<Courier>& courier) {
    return courier ? courier->firstDeliveryOption() : nullptr;
}

} // namespace

PaymentDetailsViewModel::PaymentDetailsViewModel()
    : merchant(std::make_shared<Merchant>()),
      valUInstallmentsResponse(std::make_shared<valUInstallmentsPlans>()),
      merchantInfo(std::make_shared<Merchant>()) {
    if (auto launchMerchant = SDKInitializeModel::shared()->merchant) serviceType = launchMerchant->serviceType();
    enable3Ds = VorekSDKConfigurationManager::shared()->enable3Ds;
    // Outside any launch (a checkout built on its own) the checkout's own mark stands in.
    if (!hostRoute || !hostRoute->run()) ownMark_ = OrderLedger::shared().mark();
}

std::shared_ptr<PaymentDetailsViewModel> PaymentDetailsViewModel::self() {
    auto owned = sharedAs<PaymentDetailsViewModel>();
    assert(owned && "the checkout view model is held in a std::shared_ptr");
    return owned;
}

bool PaymentDetailsViewModel::isSDKGivenAddress() const { return SDKInitializeModel::shared()->shippingAddress != nullptr; }

// ---- Loading ----

void PaymentDetailsViewModel::getMerchantInfo() {
    isLoading.setValue(true);
    MerchantInfo::shared()->getMerchantInfo([self = self()](std::shared_ptr<Merchant> record,
                                                            std::shared_ptr<VorekError> failure) {
        const bool launchLive = self->hostRoute->isLive();
        if (launchLive) self->isLoading.setValue(false);
        // Closed meanwhile (the checkout, or its whole launch, also when the host has launched
        // again since): the merchant still reaches the launch that asked, once, as its arrival
        // publishes it; the rest of the arrival needs the checkout, and a failure went with its
        // subscriptions.
        if (!launchLive || self->screenGone()) {
            if (!failure && record) self->hostRoute->success(std::any(record));
            return;
        }
        if (failure) {
            self->error.onNext(failure);
            return;
        }
        if (!record) return;
        self->merchantInfo = record;
        self->merchant.setValue(record);
    });
}

void PaymentDetailsViewModel::fetchCustomerInfo() {
    auto loyalty = LoyaltyInfo::shared();
    if (auto cached = loyalty->customerInfo()) {
        customerInfo.setValue(*cached);
        return;
    }
    isLoading.setValue(true);
    loyalty->fetchCustomerInfo([self = self()](std::optional<CustomerLoyaltyInfo> profile,
                                               std::shared_ptr<VorekError> failure) {
        self->isLoading.setValue(false);
        if (failure) {
            self->error.onNext(failure);
            return;
        }
        CustomerLoyaltyInfo info = profile.value_or(CustomerLoyaltyInfo{});
        self->customerInfo.setValue(info);
        LoyaltyInfo::shared()->setCustomerInfo(info);
    });
}

// ---- Couriers, address and points ----

void PaymentDetailsViewModel::findCouriers(const std::shared_ptr<AddressList>& forAddress, bool forPickup,
                                           std::function<void(CourierList)> onList) {
    isLoading.setValue(true);
    auto done = [self = self(), onList = std::move(onList)](CourierList couriers, std::shared_ptr<VorekError> failure) {
        self->isLoading.setValue(false);
        if (failure) {
            self->error.onNext(failure);
            return;
        }
        if (couriers) onList(std::move(couriers));
    };
    if (forPickup)
        ShippingInfo::shared()->findCouriersForPickUp(std::move(done));
    else
        ShippingInfo::shared()->findCouriersPerAddress(forAddress, std::move(done));
}

void PaymentDetailsViewModel::fetchCourierForDeliveryServiceType(const std::shared_ptr<AddressList>& forAddress,
                                                                 std::function<void()> completion) {
    findCouriers(forAddress, false, [this, completion = std::move(completion)](CourierList couriers) {
        courier = couriers->empty() ? nullptr : couriers->front();
        if (completion) completion();
    });
}

void PaymentDetailsViewModel::fetchCourierForPickupServiceType(std::function<void()> completion) {
    findCouriers(nullptr, true, [this, completion = std::move(completion)](CourierList couriers) {
        courier = couriers->empty() ? nullptr : couriers->front();
        if (completion) completion();
    });
}

void PaymentDetailsViewModel::fetchCourierForAddress(const std::shared_ptr<AddressList>& forAddress,
                                                     std::function<void()> completion) {
    findCouriers(forAddress, false, [this, completion = std::move(completion)](CourierList couriers) {
        for (const auto& candidate : *couriers) {
            auto option = firstOption(candidate);
            std::optional<std::string> code = option ? option->code : std::nullopt;
            if (code != serviceType) continue;
            courier = candidate;
            if (completion) completion();
        }
    });
}

void PaymentDetailsViewModel::selectSDKGivenAddress() { address = SDKInitializeModel::shared()->shippingAddress; }

void PaymentDetailsViewModel::clearLoyaltyPoints() {
    auto loyalty = LoyaltyInfo::shared();
    loyalty->setLoyaltyPoints(std::nullopt);
    loyalty->setLoyaltyPointsMonetary(std::nullopt);
}

void PaymentDetailsViewModel::applyPointsDiscount(double monetaryValue) {
    clearPointsRow = false;
    if (monetaryValue == 0) {
        clearLoyaltyPoints();
        // An empty or refused entry redeems nothing: a voucher's discount is not the points' to end.
        if (isVoucherApplied.value()) return;
    } else if (!redeemsPoints()) {
        // A field left over from a method with points ends its edit after another was chosen.
        return;
    }
    if (monetaryValue != discount.value()) discount.setValue(monetaryValue);
}

void PaymentDetailsViewModel::endVoucher() {
    LoyaltyInfo::shared()->removeVoucher();
    if (isVoucherApplied.value()) isVoucherApplied.setValue(false);
}

void PaymentDetailsViewModel::removeVoucher() {
    endVoucher();
    discount.setValue(0);
}

void PaymentDetailsViewModel::resetDiscount() {
    // Points dropped here leave no amount behind in the next points row.
    if (LoyaltyInfo::shared()->loyaltyPointsMonetary() || (discount.value() != 0 && !isVoucherApplied.value()))
        clearPointsRow = true;
    clearLoyaltyPoints();
    endVoucher();
    discount.setValue(0);
}

bool PaymentDetailsViewModel::redeemsPoints() const {
    const std::string code = selectedPaymentMethod ? selectedPaymentMethod->code.value_or("") : "";
    return code == rawValue(PaymentMethod::card) || code == rawValue(PaymentMethod::loyalty) ||
           code == rawValue(PaymentMethod::cashAccount);
}

bool PaymentDetailsViewModel::takesVoucher(const std::shared_ptr<PaymentMethods>& method) {
    const std::string code = method ? method->code.value_or("") : "";
    // Paid whole by points, at the door or at an outlet, or through a wallet or ValU, whose
    // charges carry no voucher.
    return code != rawValue(PaymentMethod::loyalty) && code != rawValue(PaymentMethod::cashOnDelivery) &&
           code != rawValue(PaymentMethod::payAtVorek) && code != rawValue(PaymentMethod::mWallet) &&
           code != rawValue(PaymentMethod::valu);
}

bool PaymentDetailsViewModel::showsVoucher() const { return isVoucherApplied.value() && !avlMode && !anonymousMode; }

void PaymentDetailsViewModel::alignRedemptionWithBreakUp() {
    auto loyalty = LoyaltyInfo::shared();
    if (showsVoucher()) {
        // The break-up's discount is the voucher's: the gateway takes it off through the coupon.
        clearLoyaltyPoints();
        return;
    }
    loyalty->removeVoucher();
    const double shown = getVoucherDiscount();
    if (!(shown > 0)) {
        clearLoyaltyPoints();
        return;
    }
    if (loyalty->loyaltyPointsMonetary() == shown && loyalty->loyaltyPoints()) return;
    // The discount shown is the points' value: the points the row would have stored for it.
    const PointsToRedeemCellViewModel row(std::nullopt, std::nullopt, std::nullopt, getTotalAmount(),
                                          selectedPaymentMethod, false);
    loyalty->setLoyaltyPoints(row.pointsRedeemed(shown));
    loyalty->setLoyaltyPointsMonetary(shown);
}

// ---- Amounts ----

// Every amount is in piastres: the sub-total is the exact decimal sum of the cart (2.675 x 3 is
// 8.025), rounded once, and what the break-up shows, the charge sends and signs and the fees are
// computed on all come from that one figure. The other figures are made and rounded the same way,
// so that the total shown is the sum of the rows shown.

// Working out a figure writes nothing: in AVL mode the transfer is the order's one line, which
// the AVL charge body carries itself (AVLParams); the launch's cart stays as the host gave it.
double PaymentDetailsViewModel::getSubTotal() {
    if (avlMode) return roundedToMinorUnit(avlAmount);
    auto run = SDKInitializeModel::shared();
    return CartAmounts::subTotal(run->chargeItems);
}

double PaymentDetailsViewModel::getVorekFees(std::optional<double> orderAmount) {
    if (avlMode) return roundedToMinorUnit(SDKInitializeModel::shared()->avlFees.value_or(0));
    if (!orderAmount || !selectedPaymentMethod) return 0;
    const PaymentMethods& method = *selectedPaymentMethod;
    const double amount = *orderAmount;
    // The percentage share is exact (see getPercentage); with the fixed fee it is rounded once.
    auto fee = [](double share, std::optional<double> fixed) {
        return (DecimalAmount(share) + DecimalAmount(fixed.value_or(0))).roundedToMinorUnit();
    };
    if (!method.paymentMethodExtraFees)
        return fee(
            method.getPercentage(method.percentageFees, method.minPercentageFees, method.maxPercentageFees, amount),
            method.fixedFees);
    for (const auto& tier : *method.paymentMethodExtraFees) {
        if (tier.feesTypeLookup != "CAF") continue;
        if (!tier.maxTierAmount || !(amount <= *tier.maxTierAmount)) continue;
        if (!tier.minTierAmount || !(*tier.minTierAmount <= amount)) continue;
        return fee(method.getPercentage(tier.percentageFees, tier.minPercentageFees, tier.maxPercentageFees, amount),
                   tier.fixedFees);
    }
    return 0;
}

double PaymentDetailsViewModel::getDeliveryfees() {
    auto option = firstOption(courier);
    return option ? roundedToMinorUnit(option->shippingFees.value_or(0)) : 0;
}

double PaymentDetailsViewModel::getVoucherDiscount() { return roundedToMinorUnit(discount.value()); }

double PaymentDetailsViewModel::getTotalAmount() {
    const double subTotal = getSubTotal();
    const double fees = getVorekFees(subTotal);
    const double tax = getTax();
    const double delivery = getDeliveryfees();
    return (((DecimalAmount(subTotal) + DecimalAmount(fees)) + DecimalAmount(delivery)) + DecimalAmount(tax))
        .roundedToMinorUnit();
}

double PaymentDetailsViewModel::getTax() {
    auto option = firstOption(courier);
    // The AVL transfer's one line carries no tax; the host's cart lines are not what it pays.
    return CartAmounts::tax(avlMode ? std::optional<ChargeItems>() : SDKInitializeModel::shared()->chargeItems,
                            option ? option->tax : std::optional<double>());
}

// ---- Validation ----

void PaymentDetailsViewModel::validatePaymentMethod(const ValidationInput& input,
                                                    const ValidationCompletion& completion) {
    // A confirmation while a charge is answered, or while a 3-D Secure step may still be paying
    // the order, would pay it twice.
    if (takesNoCharge()) return;
    const std::string code = selectedPaymentMethod ? selectedPaymentMethod->code.value_or("") : "";
    if (code.empty()) {
        toast("select_payment_method");
        return;
    }
    // Before any prompt: a CVV or a code asked for a charge that cannot go out is asked in vain.
    if (auto refusal = unchargeableAmount()) {
        error.onNext(refusal);
        return;
    }
    if (selectedCard && selectedCard->brand == rawValue(CardBrands::mirtals)) {
        payWithSelectedCardToken(*selectedCard, "", 0, enable3Ds);
        return;
    }
    if (code == rawValue(PaymentMethod::payAtVorek)) {
        payUsingReferenceNumber();
    } else if (code == rawValue(PaymentMethod::card)) {
        const bool anonymous = VorekSDKConfigurationManager::shared()->isAnonymousUser();
        if (anonymous) selectedCard = savedCardForCreditCardValidation(input.creditCardNumberRowVM);
        if (!selectedCard) return;
        const SavedCard card = *selectedCard;
        // The typed CVV goes with this charge only: a rebuilt card row shows none again.
        if (anonymous && input.creditCardNumberRowVM) input.creditCardNumberRowVM->cvv.reset();
        if (avlMode) {
            loadAVL(card, avlSenderName, avlTransactionPurpose.value(), enable3Ds);
            return;
        }
        if (card.lastFourDigits.value_or("").empty()) {
            toast("select_card_for_payment");
            return;
        }
        std::int64_t planId = 0;
        if (isMerchantSupportsInstallments && selectedInstallmentPlan) planId = selectedInstallmentPlan->id.value_or(0);
        const std::string cvv = input.cvvForSelectedCard.value_or("");
        if (!anonymous && characterCount(cvv) < 2) {
            if (completion) completion(rawValue(PaymentMethod::card));
            return;
        }
        if (anonymous)
            payUsingCardNumber(card, planId, enable3Ds);
        else
            payWithSelectedCardToken(card, cvv, planId, enable3Ds);
    } else if (code == rawValue(PaymentMethod::mWallet)) {
        switch (selectedWalletPaymentMethod.value()) {
        case WalletPaymentMethods::none:
            toast("please_choose_suitable_epayment");
            break;
        case WalletPaymentMethods::notification: {
            const auto& row = input.mobileNumberRowVM;
            if (!row || !row->inputValue || trim(*row->inputValue).empty()) {
                toast("please_enter_mobile_number");
                break;
            }
            if (walletRequestSent(*row->inputValue)) {
                toast("wallet_request_already_sent");
                break;
            }
            payUsingR2P(*row->inputValue);
            break;
        }
        case WalletPaymentMethods::scanQR:
            payUsingQRCode();
            break;
        }
    } else if (code == rawValue(PaymentMethod::valu)) {
        // A verification made for another sub-total would be refused by ValU, and its tenures
        // were priced for that amount: the customer verifies again for the figure shown.
        if (valUVerifiedAmount && *valUVerifiedAmount != getSubTotal()) {
            letGoOfFiguresOfAnotherAmount();
            toast("enter_valuCustomerCode");
            return;
        }
        const auto& row = input.valuCustomerCodeRowVM;
        const std::string customerCode = row && row->inputValue ? trim(*row->inputValue) : "";
        if (customerCode.empty() || !selectedValUInstallmentPlan) {
            toast("enter_valuCustomerCode");
            return;
        }
        if (!input.valUOtp || characterCount(*input.valUOtp) <= 2) {
            if (completion) completion(rawValue(PaymentMethod::valu));
            return;
        }
        otpForValUPayment.reset();
        payUsingValUInstallments(customerCode, trim(*input.valUOtp));
    } else if (code == rawValue(PaymentMethod::installment)) {
        hostRoute->send([&] { getInstallmentPlans(); });
    } else if (code == rawValue(PaymentMethod::loyalty)) {
        payUsingLoyalty();
    } else if (code == rawValue(PaymentMethod::cashOnDelivery)) {
        payUsingCashOnDelivery();
    } else if (code == rawValue(PaymentMethod::cashAccount)) {
        payUsingCashAccount();
    }
}

std::optional<SavedCard> PaymentDetailsViewModel::savedCardForCreditCardValidation(
    const std::shared_ptr<CreditCardTableCellViewModel>& row) {
    if (!row) return std::nullopt;
    const std::string number = removingWhitespaces(trim(row->cardNumber.value_or("")));
    const std::string month = trim(row->month.value_or(""));
    const std::string year = trim(row->year.value_or(""));
    const std::string cvv = trim(row->cvv.value_or(""));
    std::optional<AddCardErrorMessages> failure;
    if (characterCount(number) < 16)
        failure = AddCardErrorMessages::invalidCardNumber;
    else if (characterCount(month) != 2)
        failure = AddCardErrorMessages::invalidMonth;
    else if (characterCount(year) != 2)
        failure = AddCardErrorMessages::invalidYear;
    else if (characterCount(cvv) < 3)
        failure = AddCardErrorMessages::invalidCVV;
    if (failure) {
        toast(rawValue(*failure));
        return std::nullopt;
    }
    return SavedCard{.brand = std::string(),
                     .creationDate = 0,
                     .lastFourDigits = onlyLastCharacters(number, 4),
                     .token = std::nullopt,
                     .cardNumber = number,
                     .cardExpiryMonth = month,
                     .cardExpiryYear = year,
                     .cvv = cvv};
}

// ---- Gateway operations ----

namespace {
std::shared_ptr<VorekError> refusedRequest() {
    return VorekError::make(rawValue(ErrorCode::invalidRequest), rawValue(ErrorMessages::invalidRequest));
}
} // namespace

std::shared_ptr<VorekError> PaymentDetailsViewModel::unsendableLaunchData() const {
    // The host's objects are the run's: a text changed after the launch is read here as it is now.
    // The AVL transfer carries its own line and no customer name.
    auto run = SDKInitializeModel::shared();
    auto sent = SentLaunchData::checkout(!avlMode);
    if (avlMode) sent.customerName = false;
    if (!holdsUnsendableData(run->chargeItems, run->customer, run->merchant, sent)) return nullptr;
    // Refused as at the launch: nothing goes out, and the host hears why.
    return refusedRequest();
}

std::shared_ptr<VorekError> PaymentDetailsViewModel::unchargeableAmount() {
    if (auto refusal = unsendableLaunchData()) return refusal;
    bool chargeable = true;
    if (avlMode) {
        const auto fees = SDKInitializeModel::shared()->avlFees;
        chargeable = !fees || (std::isfinite(*fees) && *fees >= 0);
    } else {
        // A free order (a sub-total of 0) still pays its fees and delivery; below 0, or too large
        // for a body to carry exactly, there is nothing to charge; nor is there when the fees (a
        // merchant's negative fixed fee) take the total below 0.
        const double subTotal = getSubTotal();
        chargeable = isExactInMinorUnit(subTotal) && subTotal >= 0 && !(getTotalAmount() < 0);
    }
    if (chargeable) return nullptr;
    // Refused as a body with a number that is not finite is refused: nothing goes out.
    return refusedRequest();
}

bool PaymentDetailsViewModel::keepsFiguresOfAnotherAmount() {
    const double subTotal = getSubTotal();
    return (valUVerifiedAmount && *valUVerifiedAmount != subTotal) ||
           (selectedInstallmentPlan && installmentPlanAmount && *installmentPlanAmount != subTotal);
}

bool PaymentDetailsViewModel::letGoOfFiguresOfAnotherAmount() {
    const double subTotal = getSubTotal();
    if (selectedInstallmentPlan && installmentPlanAmount && *installmentPlanAmount != subTotal) {
        selectedInstallmentPlan.reset();
        installmentPlanAmount.reset();
    }
    if (!valUVerifiedAmount || *valUVerifiedAmount == subTotal) return false;
    valUVerifiedAmount.reset();
    selectedValUInstallmentPlan.reset();
    otpForValUPayment.reset();
    valUInstallmentsResponse.setValue(std::make_shared<valUInstallmentsPlans>());
    return true;
}

std::string PaymentDetailsViewModel::orderKey() const {
    auto merchant = SDKInitializeModel::shared()->merchant;
    const std::string reference = merchant ? merchant->merchantRefNum().value_or("") : std::string();
    if (!reference.empty()) return "order " + merchant->merchantCode().value_or("") + "\n" + reference;
    // An order without a reference is this launch's alone.
    const auto& run = hostRoute ? hostRoute->run() : nullptr;
    if (run) return "launch " + std::to_string(run->serial());
    return "checkout " + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

const OrderLedger::Mark* PaymentDetailsViewModel::launchMark() const {
    const auto& run = hostRoute ? hostRoute->run() : nullptr;
    return run ? run->ledgerMark() : ownMark_.get();
}

OrderLedger::Standing PaymentDetailsViewModel::orderStanding() const {
    return OrderLedger::shared().standing(orderKey(), launchMark());
}

std::shared_ptr<void> PaymentDetailsViewModel::holdChargesForStep() {
    // The charge that asked for the step held the order until now: the step takes its hold over.
    if (auto carried = std::exchange(stepHold_, nullptr)) return carried;
    return OrderLedger::shared().hold(orderKey());
}

bool PaymentDetailsViewModel::takesNoCharge() const {
    return chargeInFlight_ || orderStanding() != OrderLedger::Standing::free;
}

std::function<void(OrderLedger::Standing)> PaymentDetailsViewModel::settlesOrder() {
    return [key = orderKey()](OrderLedger::Standing outcome) { OrderLedger::shared().settle(key, outcome); };
}

std::optional<double> PaymentDetailsViewModel::beginCharge() {
    if (takesNoCharge()) return std::nullopt;
    if (auto refusal = unchargeableAmount()) {
        error.onNext(refusal);
        return std::nullopt;
    }
    chargeInFlight_ = true;
    // From the moment it is sent until its answer lands, the charge may be taking the money.
    chargeHold_ = OrderLedger::shared().hold(orderKey());
    isLoading.setValue(true);
    alignRedemptionWithBreakUp();
    // What every charge body sends as its order reference.
    auto launchMerchant = SDKInitializeModel::shared()->merchant;
    chargedOrderReference_ = launchMerchant ? launchMerchant->merchantRefNum().value_or("") : std::string();
    return getSubTotal();
}

void PaymentDetailsViewModel::stepPaid() {
    // The step ended the payment: the next read fetches the profile again.
    if (std::exchange(stepDropsLoyaltyProfile_, false)) LoyaltyInfo::shared()->setCustomerInfo(std::nullopt);
}

std::function<void(std::shared_ptr<PaymentChargeResponse>, std::shared_ptr<VorekError>)>
PaymentDetailsViewModel::chargeCompletion(ChargeStream stream, bool dropsLoyaltyProfile, bool endsPayment) {
    return [self = self(), stream, dropsLoyaltyProfile, endsPayment, settle = settlesOrder()](
               std::shared_ptr<PaymentChargeResponse> response, std::shared_ptr<VorekError> failure) {
        self->chargeInFlight_ = false;
        auto hold = std::exchange(self->chargeHold_, nullptr);
        self->isLoading.setValue(false);
        // What the answer makes of the order, before anything hears it: paid, unknown (nobody
        // charges it again), or still on its way through the 3-D Secure step it asks for.
        if (failure && failure->answerLost()) settle(OrderLedger::Standing::unknown);
        else if (!failure && response && !PaymentInfo::leavesStepToTake(*response) && endsPayment)
            settle(OrderLedger::Standing::paid);
        else if (!failure && response && response->nextAction && self->isOnScreen && !self->screenGone())
            self->stepHold_ = std::move(hold);
        // The charge changed the balances: the next read fetches the profile again. An answer
        // that leaves a step to take has not ended the payment, and the checkout goes on with
        // the customer's accounts (closing the step, she pays again by any method).
        const bool stepToTake = !failure && response && PaymentInfo::leavesStepToTake(*response);
        if (!failure && response && dropsLoyaltyProfile && !stepToTake)
            LoyaltyInfo::shared()->setCustomerInfo(std::nullopt);
        // Paid through its step, such a charge changes the balances as well (`stepPaid`).
        self->stepDropsLoyaltyProfile_ = dropsLoyaltyProfile && stepToTake;
        // The host closed the checkout while the charge was answered: the answer is still theirs.
        if (self->screenGone()) {
            self->reportToHost(response, failure);
            return;
        }
        if (failure) self->error.onNext(failure);
        else if (response) stream.onNext(response);
        else return;
        self->awaitScreen(response, failure);
    };
}

void PaymentDetailsViewModel::reportToHost(const std::shared_ptr<PaymentChargeResponse>& response,
                                           const std::shared_ptr<VorekError>& failure) {
    if (failure) hostRoute->error(failure);
    // An answer that asks for the 3-D Secure step records no payment: with the checkout gone the
    // payer can never authenticate, and the host hears nothing of it.
    else if (response && !response->nextAction) hostRoute->success(std::any(response));
}

void PaymentDetailsViewModel::awaitScreen(const std::shared_ptr<PaymentChargeResponse>& response,
                                          const std::shared_ptr<VorekError>& failure) {
    if (!isOnScreen) return;
    chargeAnswerAwaited_ = true;
    // Queued behind the streams' deliveries: by the time it runs, a screen that still exists has
    // taken the answer; one that went in between has not, and the host gets it here.
    platform::MainQueue::shared().async([self = self(), response, failure] {
        // A step the answer asked for has taken the order's hold by now; no step, no hold.
        self->stepHold_ = nullptr;
        if (!self->chargeAnswerAwaited_) return;
        self->chargeAnswerAwaited_ = false;
        self->reportToHost(response, failure);
    });
}

void PaymentDetailsViewModel::payUsingReferenceNumber() {
    auto amount = beginCharge();
    if (!amount) return;
    // A charge records what the customer did: its answer reaches this launch also once it was
    // closed or replaced (HostRoute::record).
    hostRoute->record([&] {
        PaymentInfo::shared()->payUsingReferenceNumber(*amount, address, chargeCompletion(payByRefNumberResponse, false));
    });
}

void PaymentDetailsViewModel::payWithSelectedCardToken(const SavedCard& card, const std::string& cvv,
                                                       std::int64_t installmentPlanId, bool enable3DS) {
    auto amount = beginCharge();
    if (!amount) return;
    hostRoute->record([&] {
        PaymentInfo::shared()->payWithSelectedCardToken(card, cvv, installmentPlanId, *amount, enable3DS, address,
                                                        chargeCompletion(payBySelectedCardResponse, false));
    });
    // The CVV is in the request now; it is not kept for another one.
    cvvForSelectedCard.reset();
}

void PaymentDetailsViewModel::payUsingCardNumber(std::optional<SavedCard> card, std::int64_t installmentPlanId,
                                                 std::optional<bool> enable3DS) {
    auto amount = beginCharge();
    if (!amount) return;
    hostRoute->record([&] {
        PaymentInfo::shared()->payUsingCardNumber(std::move(card), installmentPlanId, enable3DS, *amount, address,
                                                  chargeCompletion(payBySelectedCardResponse, false));
    });
}

void PaymentDetailsViewModel::loadAVL(std::optional<SavedCard> card, std::optional<std::string> senderName,
                                      std::optional<std::string> transactionPurpose, std::optional<bool>) {
    // A transfer of 0 is charged its fees like any order; below 0, or an amount that has no
    // exact text to sign, never leaves the checkout.
    if (const double typed = getSubTotal(); !isExactInMinorUnit(typed) || !(typed >= 0)) {
        if (!chargeInFlight_) toast("invalid_avl_amount");
        return;
    }
    auto amount = beginCharge();
    if (!amount) return;
    auto run = SDKInitializeModel::shared();
    hostRoute->record([&] {
        PaymentInfo::shared()->loadAVL({.card = std::move(card),
                                        .enable3DS = enable3Ds,
                                        .amount = *amount,
                                        .senderName = std::move(senderName),
                                        .transactionPurpose = std::move(transactionPurpose),
                                        .beneficiaryName = run->beneficiaryName,
                                        .beneficiaryWalletNumber = run->beneficiaryWalletNumber},
                                       chargeCompletion(payBySelectedCardResponse, false));
    });
}

void PaymentDetailsViewModel::payUsingLoyalty() {
    auto amount = beginCharge();
    if (!amount) return;
    hostRoute->record([&] {
        PaymentInfo::shared()->payUsingLoyalty(*amount, address, chargeCompletion(payBySelectedCardResponse, true));
    });
}

void PaymentDetailsViewModel::payUsingCashOnDelivery() {
    auto amount = beginCharge();
    if (!amount) return;
    hostRoute->record([&] {
        PaymentInfo::shared()->payUsingCashOnDelivery(*amount, address, chargeCompletion(payBySelectedCardResponse, true));
    });
}

void PaymentDetailsViewModel::payUsingCashAccount() {
    auto amount = beginCharge();
    if (!amount) return;
    hostRoute->record([&] {
        PaymentInfo::shared()->payUsingCashAccount(*amount, address, chargeCompletion(payBySelectedCardResponse, true));
    });
}

namespace {
std::string walletKey(const std::string& mobileNumber) { return removingWhitespaces(trim(mobileNumber)); }
} // namespace

bool PaymentDetailsViewModel::walletRequestSent(const std::string& mobileNumber) const {
    return requestedWallets_.count(walletKey(mobileNumber)) != 0;
}

bool PaymentDetailsViewModel::isAcceptedWalletRequest(const std::shared_ptr<PaymentChargeResponse>& response) {
    return response && response->statusCode.value_or(200) == 200;
}

void PaymentDetailsViewModel::payUsingR2P(const std::string& mobileNumber) {
    auto amount = beginCharge();
    if (!amount) return;
    hostRoute->record([&] {
        PaymentInfo::shared()->payUsingR2P(
            mobileNumber, *amount, address,
            [self = self(), wallet = walletKey(mobileNumber), done = chargeCompletion(payByR2PResponse, false, false)](
                std::shared_ptr<PaymentChargeResponse> response, std::shared_ptr<VorekError> failure) {
                // Kept before the answer is published, so that a Confirm it prompts finds it.
                if (!failure && isAcceptedWalletRequest(response)) self->requestedWallets_.insert(wallet);
                done(std::move(response), std::move(failure));
            });
    });
}

void PaymentDetailsViewModel::payUsingQRCode() {
    auto amount = beginCharge();
    if (!amount) return;
    hostRoute->record([&] {
        PaymentInfo::shared()->payUsingQRCode(*amount, address, chargeCompletion(payUsingQRCodeResponse, false, false));
    });
}

void PaymentDetailsViewModel::payUsingValUInstallments(const std::string& valuCustomerCode,
                                                       std::optional<std::string> otp) {
    auto amount = beginCharge();
    if (!amount) return;
    hostRoute->record([&] {
        PaymentInfo::shared()->payUsingValUInstallments(valuCustomerCode, valUInstallmentsResponse.value(),
                                                        selectedValUInstallmentPlan, std::move(otp), *amount, address,
                                                        chargeCompletion(payByValUResponse, false));
    });
}

void PaymentDetailsViewModel::getValUInstallments(const std::string& valuCustomerCode) {
    // The verification carries the customer's and the merchant's texts as a charge does.
    if (auto refusal = unsendableLaunchData()) {
        error.onNext(refusal);
        return;
    }
    isLoading.setValue(true);
    const double amount = getSubTotal();
    PaymentInfo::shared()->getValUInstallments(
        valuCustomerCode, amount,
        [self = self(), amount](std::shared_ptr<valUInstallmentsPlans> reply, std::shared_ptr<VorekError> failure) {
            self->isLoading.setValue(false);
            if (failure) {
                self->error.onNext(failure);
                return;
            }
            if (!reply) return;
            // A new verification, for the amount it was asked for: a tenure of an earlier one
            // is not among its own.
            self->valUVerifiedAmount = amount;
            self->selectedValUInstallmentPlan.reset();
            self->valUInstallmentsResponse.setValue(reply);
        });
}

void PaymentDetailsViewModel::validatePromoCode(const std::string& code) {
    isLoading.setValue(true);
    const double amount = getSubTotal();
    PaymentInfo::shared()->validatePromoCode(
        code, PromoCode::partnerId, amount,
        [self = self(), code, amount](std::shared_ptr<PromoCodeResponseModel> reply, std::shared_ptr<VorekError> failure) {
            self->isLoading.setValue(false);
            if (failure) {
                self->error.onNext(failure);
                return;
            }
            if (!reply) return;
            // Answered after a method that takes no voucher was chosen: nothing applies, and the
            // host still hears the answer.
            if (self->addVoucherDimmed) {
                self->hostRoute->success(std::any(*reply));
                return;
            }
            LoyaltyInfo::shared()->setVoucher(std::make_shared<PromoCodeParams>(code, PromoCode::partnerId, amount));
            self->discount.setValue(reply->discountAmount.value_or(0));
            self->promoCodeResponse.onNext(*reply);
        });
}

void PaymentDetailsViewModel::couponWithChargeRequest(const std::string& coupon) {
    isLoading.setValue(true);
    hostRoute->record([&] {
        PaymentInfo::shared()->couponWithChargeRequest(coupon, PromoCode::partnerId, getSubTotal(), address,
                                                       [self = self()](std::any, std::shared_ptr<VorekError> failure) {
                                                           self->isLoading.setValue(false);
                                                           if (failure) self->error.onNext(failure);
                                                       });
    });
}

void PaymentDetailsViewModel::getInstallmentPlans() {
    if (!isMerchantSupportsInstallments) return;
    isLoading.setValue(true);
    InstallmentPlansInfo::shared()->getInstallmentsPlans(
        [self = self()](std::optional<InstallmentPlansInfo::Plans> plans, std::shared_ptr<VorekError> failure) {
            self->isLoading.setValue(false);
            if (failure) {
                self->error.onNext(failure);
                return;
            }
            if (plans) self->installmentPlans.setValue(*plans);
        });
}

} // namespace vorek
