#include "sdk/core/LaunchRun.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/core/RunGeneration.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <atomic>
#include <utility>

namespace vorek {
namespace {
thread_local const LaunchRun::Scope* scoped = nullptr;
/// The generation of the latest launch captured (0: none since the last reset).
std::atomic<std::uint64_t> latestLaunch{0};
const bool launchResetRegistered = [] {
    platform::RunReset::registerHook("vorek.LaunchRun", [] { latestLaunch = 0; });
    return true;
}();
} // namespace

std::shared_ptr<const LaunchRun> LaunchRun::capture(std::function<bool()> open) {
    (void)launchResetRegistered;
    auto run = std::make_shared<LaunchRun>();
    {
        // Read outside any scope: the shared state itself, whatever the caller has in scope.
        Outside outside;
        run->state_ = std::make_shared<SDKInitializeModel>(*SDKInitializeModel::shared());
        run->configuration_ = std::make_shared<VorekSDKConfigurationManager>(*VorekSDKConfigurationManager::shared());
    }
    run->generation_ = RunGeneration::latest();
    run->open_ = std::move(open);
    latestLaunch = run->generation_;
    return run;
}

const LaunchRun* LaunchRun::inScope() {
    for (auto* scope = scoped; scope; scope = scope->previous_)
        if (scope->ownCopies_) return scope->run_.get();
    return nullptr;
}

const LaunchRun* LaunchRun::owner() { return scoped ? scoped->run_.get() : nullptr; }

bool LaunchRun::isLive() const { return generation_ == RunGeneration::latest() && (!open_ || open_()); }

LaunchRun::Scope::Scope(std::shared_ptr<const LaunchRun> run, Answer answer, bool ownCopies)
    : run_(std::move(run)), answer_(answer), ownCopies_(ownCopies), previous_(scoped) {
    if (run_) scoped = this;
}

LaunchRun::Scope::~Scope() {
    if (run_) scoped = previous_;
}

LaunchRun::Outside::Outside() : saved_(std::exchange(scoped, nullptr)) {}

LaunchRun::Outside::~Outside() { scoped = saved_; }

LaunchRun::Asker LaunchRun::askerNow(const std::string& what) {
    if (scoped) return {scoped->run_, scoped->answer_};
    // A launch runs and this request belongs to none: its answer would be handled for whichever
    // launch is current when it lands. Every request of a launch leaves through its route.
    if (latestLaunch != 0 && latestLaunch == RunGeneration::latest())
        platform::Console::print("*** LAUNCH *** a request left outside every launch: " + what.substr(0, what.find('?')));
    return {};
}

void LaunchRun::handleAnswer(const Asker& asker, const std::function<void()>& body) {
    if (asker.run->isLive()) {
        Scope scope(asker.run, asker.answer, false);
        body();
        return;
    }
    // Closed or replaced: a read has no one left to read for.
    if (asker.answer == Answer::reads) return;
    // What the customer did at the gateway still reaches its own launch, inside its own copies.
    Scope scope(asker.run, Answer::records, true);
    body();
}

} // namespace vorek
