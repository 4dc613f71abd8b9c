#include "sdk/ui_base/HostRoute.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/uikit/ViewController.hpp"
#include "sdk/core/LaunchRun.hpp"

#include <atomic>
#include <mutex>

namespace vorek {
namespace {

std::atomic<std::uint64_t> routeEpoch{0};

struct CurrentRoute {
    std::mutex mutex;
    std::shared_ptr<HostRoute> route = std::make_shared<HostRoute>(nullptr, nullptr, 0);
};

CurrentRoute& currentRoute() {
    static CurrentRoute state;
    static const bool hooked = [] {
        // After a reset no earlier launch's callbacks are called: the host that gave them may be gone.
        platform::RunReset::registerHook("vorek.HostRoute", [] {
            const auto epoch = ++routeEpoch;
            std::lock_guard lock(state.mutex);
            state.route = std::make_shared<HostRoute>(nullptr, nullptr, epoch);
        });
        return true;
    }();
    (void)hooked;
    return state;
}

} // namespace

std::shared_ptr<HostRoute> HostRoute::begin(Failures failures, Results results) {
    auto& state = currentRoute();
    auto route = std::make_shared<HostRoute>(std::move(failures), std::move(results), routeEpoch.load());
    // Open while its first screen has not been closed; the route itself lives as long as a
    // screen, an operation or the host's subscription of the launch keeps it.
    route->run_ = LaunchRun::capture([weak = std::weak_ptr<HostRoute>(route)] {
        auto self = weak.lock();
        return self && self->firstScreenShows();
    });
    std::lock_guard lock(state.mutex);
    state.route = route;
    return route;
}

std::shared_ptr<HostRoute> HostRoute::current() {
    auto& state = currentRoute();
    std::lock_guard lock(state.mutex);
    return state.route;
}

bool HostRoute::isLatestLaunch() const { return run_ ? run_->isLatest() : current().get() == this; }

// The host's callbacks work for no launch: they are reached with none in scope, so that neither
// they nor what they queue run inside this one.
void HostRoute::success(const std::any& value) const {
    if (LaunchRun::continuesClosedRead()) return;
    LaunchRun::Outside outside;
    if (isLatestLaunch()) HostStreams::success().onNext(value);
    else deliverSuccess(value);
}

void HostRoute::error(const std::shared_ptr<VorekError>& failure) const {
    if (LaunchRun::continuesClosedRead()) return;
    LaunchRun::Outside outside;
    if (isLatestLaunch()) HostStreams::error().onNext(failure);
    else deliverError(failure);
}

void HostRoute::send(const std::function<void()>& request) const {
    LaunchRun::Scope scope(run_, LaunchRun::Answer::reads);
    if (request) request();
}

void HostRoute::record(const std::function<void()>& request) const {
    LaunchRun::Scope scope(run_, LaunchRun::Answer::records);
    if (request) request();
}

void HostRoute::closesWith(const std::shared_ptr<platform::ViewController>& screen) {
    screen_ = screen;
    presented_ = screen != nullptr;
}

bool HostRoute::firstScreenShows() const {
    if (!presented_) return true;
    auto screen = screen_.lock();
    return screen && screen->isViewInWindow();
}

std::shared_ptr<platform::ViewController> HostRoute::firstScreen() const {
    auto screen = screen_.lock();
    return screen && screen->isViewInWindow() ? screen : nullptr;
}

bool HostRoute::isLive() const { return run_ ? run_->isLive() : isLatestLaunch(); }

void HostRoute::deliverSuccess(const std::any& value) const {
    LaunchRun::Outside outside;
    platform::MainQueue::shared().async([self = shared_from_this(), value] {
        if (self->epoch_ != routeEpoch.load() || !self->results_) return;
        // Whatever launch the loop works for now, the host's code runs on the shared run.
        LaunchRun::Outside outside;
        self->results_(value);
    });
}

void HostRoute::deliverError(const std::shared_ptr<VorekError>& failure) const {
    LaunchRun::Outside outside;
    platform::MainQueue::shared().async([self = shared_from_this(), failure] {
        if (self->epoch_ != routeEpoch.load() || !self->failures_) return;
        LaunchRun::Outside outside;
        self->failures_(failure);
    });
}

} // namespace vorek
