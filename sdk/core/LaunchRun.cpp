#include "sdk/core/LaunchRun.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/QueueContext.hpp"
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
/// The serial of the latest capture (0: none since the last reset), and the last one given.
std::atomic<std::uint64_t> latestSerial{0};
std::atomic<std::uint64_t> serials{0};
const bool launchResetRegistered = [] {
    platform::RunReset::registerHook("vorek.LaunchRun", [] {
        latestLaunch = 0;
        latestSerial = 0;
    });
    return true;
}();
} // namespace

// The main queue's one context slot is the library's: filled when the library loads, before any
// host code can run.
const bool LaunchRun::queueContextInstalled = platform::QueueContext::install(&LaunchRun::queuedFor, &LaunchRun::runQueued);

std::shared_ptr<const LaunchRun> LaunchRun::capture(std::function<bool()> open) {
    (void)launchResetRegistered;
    (void)queueContextInstalled;
    auto run = std::make_shared<LaunchRun>();
    {
        // Read outside any scope: the shared state itself, whatever the caller has in scope.
        Outside outside;
        run->state_ = std::make_shared<SDKInitializeModel>(*SDKInitializeModel::shared());
        run->configuration_ = std::make_shared<VorekSDKConfigurationManager>(*VorekSDKConfigurationManager::shared());
    }
    run->generation_ = RunGeneration::latest();
    run->open_ = std::move(open);
    run->ledgerMark_ = OrderLedger::shared().mark();
    run->serial_ = ++serials;
    latestSerial = run->serial_;
    latestLaunch = run->generation_;
    return run;
}

const LaunchRun* LaunchRun::inScope() {
    // A scope entered while its launch was live holds the shared run only as long as it stays so.
    for (auto* scope = scoped; scope; scope = scope->previous_)
        if (scope->ownCopies_ || !scope->run_->isLive()) return scope->run_.get();
    return nullptr;
}

const LaunchRun* LaunchRun::owner() { return scoped ? scoped->run_.get() : nullptr; }

std::shared_ptr<const LaunchRun> LaunchRun::ownerRun() { return scoped ? scoped->run_ : nullptr; }

bool LaunchRun::isLatest() const {
    return serial_ == latestSerial.load() && generation_ == RunGeneration::latest();
}

bool LaunchRun::isLive() const { return isLatest() && (!open_ || open_()); }

bool LaunchRun::workIsLive() { return !scoped || scoped->run_->isLive(); }

std::shared_ptr<const void> LaunchRun::eventContext(std::shared_ptr<const LaunchRun> run) {
    if (!run) return nullptr;
    return std::make_shared<const Asker>(Asker{std::move(run), Answer::reads});
}

bool LaunchRun::continuesClosedRead() {
    return scoped && scoped->answer_ == Answer::reads && !scoped->run_->isLive();
}

LaunchRun::Outside::Outside() : saved_(std::exchange(scoped, nullptr)) {}

LaunchRun::Outside::~Outside() { scoped = saved_; }

LaunchRun::Scope::Scope(std::shared_ptr<const LaunchRun> run, Answer answer, bool ownCopies)
    : run_(std::move(run)), answer_(answer), ownCopies_(ownCopies), previous_(scoped) {
    if (run_) scoped = this;
}

LaunchRun::Scope::~Scope() {
    if (run_) scoped = previous_;
}

LaunchRun::Asker LaunchRun::askerNow(const std::string& what) {
    if (scoped) return {scoped->run_, scoped->answer_};
    // A launch runs and this request belongs to none: its answer would be handled for whichever
    // launch is current when it lands. Every request of a launch leaves through its route.
    if (latestLaunch != 0 && latestLaunch == RunGeneration::latest())
        platform::Console::print("*** LAUNCH *** a request left outside every launch: " + what.substr(0, what.find('?')));
    return {};
}

void LaunchRun::handleAnswer(const Asker& asker, const std::function<void()>& body) {
    // Closed or replaced: a read has no one left to read for.
    if (asker.answer == Answer::reads && !asker.run->isLive()) return;
    inside(asker, body);
}

void LaunchRun::inside(const Asker& asker, const std::function<void()>& body) {
    if (asker.run->isLive()) {
        Scope scope(asker.run, asker.answer, false);
        body();
        return;
    }
    // Closed or replaced: inside the launch's own copies, which change nothing shared. What the
    // customer did at the gateway still reaches its own launch this way.
    Scope scope(asker.run, asker.answer, true);
    body();
}

std::shared_ptr<const void> LaunchRun::queuedFor() {
    if (!scoped) return nullptr;
    return std::make_shared<const Asker>(Asker{scoped->run_, scoped->answer_});
}

void LaunchRun::runQueued(const std::shared_ptr<const void>& asker, const std::function<void()>& work) {
    if (!asker) {
        Outside outside;
        work();
        return;
    }
    // Work of a closed launch still runs (a transition ends, a toast's time runs out): only
    // inside the launch's copies, where what is of a launch (its loader, its toasts, its reads,
    // its callbacks) holds back.
    inside(*static_cast<const Asker*>(asker.get()), work);
}

} // namespace vorek
