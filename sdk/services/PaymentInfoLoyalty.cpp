// The payment service's loyalty-points charge.
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/charge_requests/PayByLoyaltyParams.hpp"
#include "sdk/services/PaymentInfoRoad.hpp"

namespace vorek {

void PaymentInfo::payUsingLoyalty(std::optional<double> amount, std::shared_ptr<AddressList> address,
                                  ChargeCompletion completion) {
    sendCharge(PayByLoyaltyParams(amount, address),
               [completion = std::move(completion)](std::shared_ptr<PaymentChargeResponse> response,
                                                    std::shared_ptr<VorekError> error) {
                   // The balance changed once the payment has ended; a step still to take ends nothing.
                   if (response && !leavesStepToTake(*response)) LoyaltyInfo::shared()->setCustomerInfo(std::nullopt);
                   completion(std::move(response), std::move(error));
               });
}

} // namespace vorek
