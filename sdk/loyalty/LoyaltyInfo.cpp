/*
 * Runs the loyalty requests and keeps the redemption state that belongs to the current launch. The
 * read requests share `fetch`, which decodes the answer and passes it on without touching that
 * state. A purchase does touch it: it raises a flag before sending, and its answer lowers the flag
 * and can drop the cached profile. The accessors, the clearing methods and the purchase reach the
 * state through `state()`, which decides whether the caller sees the live values or a throwaway
 * copy; new code should take the same path.
 */
#include "sdk/loyalty/LoyaltyInfo.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/api/APIHeader.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/api/EncodableDictionary.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/RunGeneration.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/CreateVoucherModel.hpp"
#include "sdk/loyalty/LoyaltyParams.hpp"
#include "sdk/api/ServiceDecoding.hpp"

#include <cmath>

namespace vorek {
namespace {
// Both refusals in `createVoucher` use this error, so a caller cannot tell a second tap from a
// request body that failed to encode.
std::shared_ptr<VorekError> invalidRequestError() {
    return VorekError::make(rawValue(ErrorCode::invalidRequest), rawValue(ErrorMessages::invalidRequest));
}
} // namespace

std::shared_ptr<LoyaltyInfo> LoyaltyInfo::shared() {
    static auto instance = [] {
        auto made = std::make_shared<LoyaltyInfo>();
        // The hook holds a weak pointer, so the registration does not own the service.
        platform::RunReset::registerHook("LoyaltyInfo", [weak = std::weak_ptr(made)] {
            // Writes `state_` directly: through `state()`, a reset run from work that is no longer
            // live would clear only the scratch copy.
            if (auto info = weak.lock()) info->state_ = RunState{};
        });
        return made;
    }();
    return instance;
}

// The run is compared on access rather than the state being cleared by the launch: the launch
// then needs to know nothing of this service (see RunGeneration). Code working for a launch whose
// work is no longer live (an answer that records, handled after the launch was closed or the host
// launched again) reads nothing and writes into a scratch state that no one reads: the latest
// launch's stays its own.
LoyaltyInfo::RunState& LoyaltyInfo::state() const {
    if (!LaunchRun::workIsLive()) {
        // The scratch is emptied on each call, so even a value just set by such code reads back as
        // absent. Being thread-local, it is not shared between threads.
        static thread_local RunState scratch;
        scratch = RunState{};
        return scratch;
    }
    // The first access in a new run clears the state and stamps it: with `stateRun_` at 3 and the
    // current run at 4, the old values go and the stamp becomes 4. Later accesses in run 4 keep
    // what was stored.
    if (stateRun_ != RunGeneration::current()) {
        state_ = RunState{};
        stateRun_ = RunGeneration::current();
    }
    return state_;
}

// The getters return by value, so editing a returned profile has no effect until it is set again.
// `voucher` copies only the pointer, and its holder shares the object with this service.
std::optional<CustomerLoyaltyInfo> LoyaltyInfo::customerInfo() const { return state().customerInfo; }
void LoyaltyInfo::setCustomerInfo(std::optional<CustomerLoyaltyInfo> info) { state().customerInfo = std::move(info); }
std::optional<double> LoyaltyInfo::loyaltyPoints() const { return state().loyaltyPoints; }
void LoyaltyInfo::setLoyaltyPoints(std::optional<double> points) { state().loyaltyPoints = points; }
std::optional<double> LoyaltyInfo::loyaltyPointsMonetary() const { return state().loyaltyPointsMonetary; }
void LoyaltyInfo::setLoyaltyPointsMonetary(std::optional<double> monetary) { state().loyaltyPointsMonetary = monetary; }
std::shared_ptr<PromoCodeParams> LoyaltyInfo::voucher() const { return state().voucher; }
void LoyaltyInfo::setVoucher(std::shared_ptr<PromoCodeParams> voucher) { state().voucher = std::move(voucher); }
std::optional<double> LoyaltyInfo::discountAmount() const { return state().discountAmount; }
void LoyaltyInfo::setDiscountAmount(std::optional<double> amount) { state().discountAmount = amount; }

// The points and their value go together, so no later charge finds an amount without its points.
void LoyaltyInfo::clearRedemption() {
    auto& s = state();
    s.voucher.reset();
    s.loyaltyPoints.reset();
    s.loyaltyPointsMonetary.reset();
}

// 12.3 gives 13 and 0.1 gives 1, while 0 and -4 give 0. NaN also gives 0, because its comparison
// with 0 is false.
double LoyaltyInfo::wholePoints(double points) { return points > 0 ? std::ceil(points) : 0; }

// The points chosen for redemption stay, since taking a voucher off does not undo that choice.
void LoyaltyInfo::removeVoucher() {
    auto& s = state();
    s.voucher.reset();
    s.discountAmount.reset();
}

// A request error wins over the body, which is then not decoded. The lambda captures only the
// completion, so the answer does not depend on the service still existing.
template <class T>
void LoyaltyInfo::fetch(const std::string& url, Completion<T> completion) {
    ApiManager::makeApiCall(url, platform::HttpMethod::Get, platform::Json::object(), APIHeader::getAPIHeader(),
                            [completion = std::move(completion)](std::shared_ptr<const platform::Json> dictionary,
                                                                 std::optional<std::string> data,
                                                                 std::shared_ptr<VorekError> error) {
                                if (error) return completion(std::nullopt, error);
                                auto decoded = decodeReply<T>(dictionary, data);
                                if (!decoded) return completion(std::nullopt, decoded.error());
                                completion(std::move(*decoded), nullptr);
                            });
}

void LoyaltyInfo::fetchCustomerPointsHistory(std::int64_t page, Completion<CustomerPointsHistoryModel> completion) {
    fetch<CustomerPointsHistoryModel>(LoyaltyParams::urlToGetPointsHistory(page), std::move(completion));
}

void LoyaltyInfo::fetchCustomerVouchersHistory(std::int64_t page, Completion<CustomerVouchersHistoryModel> completion) {
    fetch<CustomerVouchersHistoryModel>(LoyaltyParams::urlToGetVouchersHistory(page), std::move(completion));
}

void LoyaltyInfo::fetchProgramVouchers(Completion<std::vector<ProgramVouchersModel>> completion) {
    fetch<std::vector<ProgramVouchersModel>>(LoyaltyParams::urlToGetProgramVouchers(), std::move(completion));
}

void LoyaltyInfo::fetchCustomerInfo(Completion<CustomerLoyaltyInfo> completion) {
    fetch<CustomerLoyaltyInfo>(LoyaltyParams::urlToGetCustomerInformation(), std::move(completion));
}

void LoyaltyInfo::createVoucher(const ProgramVouchersModel& with, const WalletAccounts& andWallet,
                                PurchaseCompletion completion) {
    // The completion is queued rather than called, so it cannot run before `createVoucher`
    // returns. It is moved out of the parameter, so a refusal must be followed by a return.
    auto refuse = [&completion](std::shared_ptr<VorekError> error) {
        platform::MainQueue::shared().async([completion = std::move(completion), error] { completion(nullptr, error); });
    };
    // A second tap while the first purchase is under way must not spend the points twice.
    if (state().purchaseInFlight) return refuse(invalidRequestError());

    auto run = SDKInitializeModel::shared();
    // Each nested value is guarded, so a missing program, gift, customer or merchant leaves its
    // field absent instead of being dereferenced. The amount is the gift's `customerPrice`: a
    // price of 50 is sent as 50.
    CreateVoucherModel body({
        .loyaltyProgramID = with.loyaltyProgram ? with.loyaltyProgram->id : std::nullopt,
        .offerID = with.id,
        .voucherAmount = with.gift ? with.gift->customerPrice : std::nullopt,
        .customerIdentifier = run->customer ? run->customer->customerMobile() : std::nullopt,
        .merchantAccountNumber = run->merchant ? run->merchant->merchantCode() : std::nullopt,
        .walletAccount = andWallet,
    });
    auto params = dictionary(body);
    if (!params) return refuse(invalidRequestError());

    // Raised only after the body has encoded, because the answer handler is what lowers it; raised
    // earlier, a refusal would leave it set and block later purchases in this run.
    state().purchaseInFlight = true;
    std::weak_ptr<LoyaltyInfo> weak = weak_from_this();
    ApiManager::makeApiCall(
        VorekSDKConfigurationManager::shared()->getServerAddress() + LoyaltyAPIURLs::voucherPurchase,
        platform::HttpMethod::Post, *params, APIHeader::getAPIHeader(),
        [weak, completion = std::move(completion)](auto, std::optional<std::string> data, std::shared_ptr<VorekError> error) {
            auto self = weak.lock();
            // Lowered before any completion runs, so the completion may start another purchase.
            // Going through `state()` keeps a late answer from an ended launch from lowering the
            // flag of a newer one.
            if (self) self->state().purchaseInFlight = false;
            if (error) return completion(nullptr, error);
            // Whatever came back, the points balance may have changed: the next profile read asks anew.
            if (self) self->setCustomerInfo(std::nullopt);
            auto decoded = decodeReply<std::shared_ptr<VoucherSubmitionResponse>>(data);
            if (decoded) return completion(std::move(*decoded), nullptr);
            auto body = platform::coding::parseJson(data.value_or(""));
            // The record and the error can both be present here, so a caller that stops at the
            // error would miss a coupon code that was recovered.
            completion(VoucherSubmitionResponse::salvageCouponCode(body), decoded.error());
        });
}

} // namespace vorek
