#include "sdk/core/LaunchRun.hpp"

#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <utility>

namespace vorek {
namespace {
thread_local const LaunchRun* scopedRun = nullptr;
} // namespace

std::shared_ptr<const LaunchRun> LaunchRun::capture() {
    auto run = std::make_shared<LaunchRun>();
    // Read outside any scope: the shared state itself, whatever the caller has in scope.
    const LaunchRun* outer = std::exchange(scopedRun, nullptr);
    run->state_ = std::make_shared<SDKInitializeModel>(*SDKInitializeModel::shared());
    run->configuration_ = std::make_shared<VorekSDKConfigurationManager>(*VorekSDKConfigurationManager::shared());
    scopedRun = outer;
    return run;
}

const LaunchRun* LaunchRun::inScope() { return scopedRun; }

LaunchRun::Scope::Scope(std::shared_ptr<const LaunchRun> run) : run_(std::move(run)), previous_(scopedRun) {
    if (run_) scopedRun = run_.get();
}

LaunchRun::Scope::~Scope() { scopedRun = previous_; }

} // namespace vorek
