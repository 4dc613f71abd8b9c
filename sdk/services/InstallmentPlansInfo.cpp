#include "sdk/services/InstallmentPlansInfo.hpp"

#include "platform/foundation/RunReset.hpp"
#include "sdk/api/APIHeader.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/installments/GetInstallmentParams.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/RunGeneration.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/api/ServiceDecoding.hpp"

namespace vorek {

std::shared_ptr<InstallmentPlansInfo> InstallmentPlansInfo::shared() {
    static auto instance = [] {
        auto made = std::make_shared<InstallmentPlansInfo>();
        platform::RunReset::registerHook("InstallmentPlansInfo", [weak = std::weak_ptr(made)] {
            if (auto info = weak.lock()) info->plans_.reset();
        });
        return made;
    }();
    return instance;
}

// The run is compared on read rather than the list being cleared by the launch: the launch then
// needs to know nothing of this cache (see RunGeneration).
std::optional<InstallmentPlansInfo::Plans> InstallmentPlansInfo::plansData() const {
    if (runGeneration_ != RunGeneration::current()) return std::nullopt;
    return plans_;
}

void InstallmentPlansInfo::setPlansData(std::optional<Plans> plans) {
    // Kept for the launch the caller works for, and only while its work is live (see LaunchRun).
    if (!LaunchRun::workIsLive()) return;
    plans_ = std::move(plans);
    runGeneration_ = RunGeneration::current();
}

void InstallmentPlansInfo::getInstallmentsPlans(PlansCompletion completion) {
    auto cache = shared();
    if (auto kept = cache->plansData(); kept && !kept->empty()) return completion(*kept, nullptr);
    ApiManager::makeApiCall(GetInstallmentParams::urlToGetInstallments(), platform::HttpMethod::Get, platform::Json::object(),
                            APIHeader::getAPIHeader(),
                            [cache, completion = std::move(completion)](
                                std::shared_ptr<const platform::Json> dictionary, std::optional<std::string> data,
                                auto error) {
                                if (error) return completion(std::nullopt, error);
                                auto decoded = decodeReply<Plans>(dictionary, data);
                                if (!decoded) return completion(std::nullopt, decoded.error());
                                // Kept only for the latest launch (setPlansData).
                                cache->setPlansData(*decoded);
                                completion(std::move(*decoded), nullptr);
                            });
}

} // namespace vorek
