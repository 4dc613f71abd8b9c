#pragma once
// A launch's own outcomes (a charge's answer, a saved card) travel on its route: while the launch
// is the latest they go out on the host streams; once the host has launched again they go straight
// to the callbacks of the launch that asked for them, never to the newer one's. The route also
// keeps the run its launch began with, and is the one way a screen sends: `send` for a request
// whose answer only reads (dropped once the launch was closed or replaced), `record` for one that
// records what the customer did at the gateway (it still reaches this launch, once). Either way
// the request is built from this launch's merchant, customer, token, language and gateway address,
// and its answer is handled inside this launch (LaunchRun, docs/ARCHITECTURE.md). Inside the
// library only: a host hears of outcomes through its callbacks.
#include "sdk/api/VorekError.hpp"
#include "sdk/ui_base/HostStreams.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class ViewController;
}

namespace vorek {

class LaunchRun;

/// One launch's way to the host's error and success callbacks. Screens and operations keep the
/// route of the launch that opened them and report through it.
class HostRoute : public std::enable_shared_from_this<HostRoute> {
public:
    using Results = std::function<void(const std::any&)>;
    using Failures = std::function<void(std::shared_ptr<VorekError>)>;

    /// Starts the route of a new launch, which is the current one until the next launch starts;
    /// it keeps the run as the launch has just set it.
    static std::shared_ptr<HostRoute> begin(Failures failures, Results results);
    /// The latest launch's route (before any launch, one that only publishes on the streams).
    static std::shared_ptr<HostRoute> current();

    /// Whether no launch has started since this one (nor a run reset come): its results go on the
    /// host streams, which the latest launch's callbacks hear.
    bool isLatestLaunch() const;
    /// Reports a result for the host: on the success stream while this launch is the latest, else
    /// to this launch's own success callback. Always reaches the host on the main queue.
    void success(const std::any& value) const;
    /// Reports a failure the same way, on the error stream or to this launch's error callback.
    void error(const std::shared_ptr<VorekError>& failure) const;

    /// Calls this launch's own callbacks on a later turn of the main queue, unless a run reset
    /// came in between (the callbacks may be gone with the host).
    void deliverSuccess(const std::any& value) const;
    void deliverError(const std::shared_ptr<VorekError>& failure) const;

    /// The run this launch began with; none for the route before any launch.
    const std::shared_ptr<const LaunchRun>& run() const { return run_; }
    /// Calls `request` with this launch's run in scope: every URL, header and body it builds
    /// (synchronously) carries this launch's merchant, customer, token, language and gateway
    /// address. Its completion runs inside this launch when the answer lands, and only while the
    /// launch is live (the latest, not closed): an answer that only reads for a screen that is
    /// gone is dropped, with no follow-up, rebuild or callback.
    void send(const std::function<void()>& request) const;
    /// As `send`, for a request that records what the customer did at the gateway (a charge, a
    /// card or an address saved or deleted, a voucher bought), or whose answer this launch hears
    /// whatever became of its screen (the merchant information, the saved-card and address
    /// lists: their completion then only publishes): its completion runs also once the launch
    /// was closed or replaced, inside this launch's own copies of the run, so that it reaches
    /// this launch's callbacks, once, and changes nothing of another launch.
    void record(const std::function<void()>& request) const;

    /// The screen whose closing closes this launch (the first screen it presented): once it has
    /// left the window, the launch is closed.
    void closesWith(const std::shared_ptr<platform::ViewController>& screen);
    /// Whether this launch's work is still live: the latest, its first screen not closed (the one
    /// rule, LaunchRun::isLive).
    bool isLive() const;
    /// Whether the screen whose closing closes this launch still shows (true before it was presented).
    bool firstScreenShows() const;
    /// That screen while it shows; none before it was presented or once it was closed.
    std::shared_ptr<platform::ViewController> firstScreen() const;

    HostRoute(Failures failures, Results results, std::uint64_t epoch, std::shared_ptr<const LaunchRun> run = nullptr)
        : failures_(std::move(failures)), results_(std::move(results)), epoch_(epoch), run_(std::move(run)) {}

private:
    Failures failures_;
    Results results_;
    /// The run-reset count when the route began.
    std::uint64_t epoch_;
    std::shared_ptr<const LaunchRun> run_;
    std::weak_ptr<platform::ViewController> screen_;
    bool presented_ = false;
};

} // namespace vorek
