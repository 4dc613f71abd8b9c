#include "sdk/services/PaymentInfo.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/api/MerchantAPIs.hpp"

namespace vorek {

std::shared_ptr<PaymentInfo> PaymentInfo::shared() {
    static auto instance = std::make_shared<PaymentInfo>();
    return instance;
}

std::string PaymentInfo::chargeAddress() {
    return VorekSDKConfigurationManager::shared()->getServerAddress() + PaymentMethodAPIs::chargePayment;
}

bool PaymentInfo::leavesStepToTake(const PaymentChargeResponse& response) {
    return response.nextAction || (response.walletQr && !response.walletQr->empty());
}

bool PaymentInfo::namesCharge(const PaymentChargeResponse& response) {
    // A next action is the payer's step still to take, so it names a charge in progress, as a
    // wallet's QR does.
    if (leavesStepToTake(response)) return true;
    if (response.statusCode || (response.referenceNumber && !response.referenceNumber->empty())) return true;
    // The client lets an object without a status through (the look-ups need it); as a charge's
    // answer it says nothing of the charge, and nothing in it may read as a payment.
    platform::Console::print("*** ERROR *** The charge answer names no charge: neither a status nor a reference number");
    return false;
}

std::shared_ptr<VorekError> PaymentInfo::outcomeUnknownError() {
    auto failure = VorekError::make(rawValue(ErrorCode::paymentOutcomeUnknown), Localized::getString("payment_outcome_unknown"));
    failure->setAnswerLost(true);
    return failure;
}

void PaymentInfo::chargeAnswered(const std::shared_ptr<PaymentChargeResponse>& response,
                                 const std::shared_ptr<VorekError>& error) {
    // With a next action the payment finishes only after the 3-D Secure step; until then the
    // redemption may still be needed for a retry.
    if (error || !response || response->nextAction) return;
    LoyaltyInfo::shared()->clearRedemption();
}

void PaymentInfo::post(const std::string& address, std::shared_ptr<const platform::Json> dictionary,
                       std::optional<platform::HttpHeaders> headers, RawCompletion completion) {
    if (!dictionary) {
        // A body with a number that is not finite: nothing is sent, and the caller still hears
        // back later on the main queue, like every other outcome.
        platform::MainQueue::shared().async([completion = std::move(completion)] {
            completion(nullptr, std::nullopt,
                       VorekError::make(rawValue(ErrorCode::invalidRequest), rawValue(ErrorMessages::invalidRequest)));
        });
        return;
    }
    ApiManager::makeApiCall(address, platform::HttpMethod::Post, *dictionary, std::move(headers), std::move(completion));
}

} // namespace vorek
