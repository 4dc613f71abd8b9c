// The ValU operations of the payment service: the customer verification and the charge.
#include "sdk/installments/PayByValUParams.hpp"
#include "sdk/installments/ValUInstallmentsParams.hpp"
#include "sdk/services/PaymentInfoRoad.hpp"
#include "sdk/core/AddressList.hpp"

namespace vorek {

// Posts to the charge address, yet uses send because the answer is a set of plans. sendCharge
// would decode it as a PaymentChargeResponse and treat a reply that names no charge as an error.
void PaymentInfo::getValUInstallments(const std::string& valuCustomerCode, std::optional<double> amount,
                                      ReplyCompletion<valUInstallmentsPlans> completion) {
    // The nullptr fills the middle constructor argument, for which this operation takes no value
    // from its caller.
    send<valUInstallmentsPlans>(chargeAddress(), ValUInstallmentsParams(valuCustomerCode, nullptr, amount),
                                APIHeader::getAPIHeader(), std::move(completion));
}

// Takes plans of the type that getValUInstallments delivers, so that call normally comes first.
// Nothing here checks that the selected plan belongs to them, or that a plan or an otp is present;
// absent values are passed on as absent.
void PaymentInfo::payUsingValUInstallments(const std::string& valuCustomerCode,
                                           std::shared_ptr<valUInstallmentsPlans> valUInstallments,
                                           std::optional<TenureList> selectedPlan, std::optional<std::string> otp,
                                           std::optional<double> amount, std::shared_ptr<AddressList> address,
                                           ChargeCompletion completion) {
    sendCharge(PayByValUParams({.valuCustomerCode = valuCustomerCode,
                                .valUCharge = std::move(valUInstallments),
                                .selectedPlan = std::move(selectedPlan),
                                .otp = std::move(otp),
                                .amount = amount,
                                .address = std::move(address)}),
               std::move(completion));
}

} // namespace vorek
