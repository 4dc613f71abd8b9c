#pragma once
// The main queue and its run loop. One main thread, the process's first thread, runs the queue
// and with it everything user-facing (the HTTP facility's transfers included: they are the loop's
// source); other threads post work here. Time for delayed work is the run loop's own clock, which
// tests advance by hand and the example app lets follow the wall clock.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

class MainQueue {
public:
    using Task = std::function<void()>;

    /// The one main queue.
    static MainQueue& shared();

    /// Queued work runs for what the work that queued it ran for: `async` and `asyncAfter` take the
    /// context of the work running when they are called and run the task inside it, whenever it
    /// runs and whoever queued what queued it, so that no piece of work can leave its context
    /// behind by hopping a turn. The context itself is the platform's own working (QueueContext).

    /// Queue `task` to run on a later turn of the run loop. Safe from any thread.
    void async(Task task);
    /// Queue `task` to run once the run loop's clock has moved `seconds` past now. Safe from any thread.
    void asyncAfter(double seconds, Task task);
    /// Whether the calling thread is the main thread: the process's first thread (the one `main`
    /// runs on), whatever thread asked for the queue, posted to it or tried to run it first. Only
    /// the main thread runs the queue.
    static bool isMainThread();

    /// The run loop's clock, in seconds since the queue was created.
    double now() const;
    /// Moves the clock forward by `seconds`, running due timers in time order (and what they queue).
    void advance(double seconds);
    /// When true the clock follows the wall clock while the loop waits (the example app); when
    /// false (the default, for tests) it moves only through `advance`.
    void setFollowsWallClock(bool follows);

    // Running the queue (`advance`, `drain`, `runUntil`, `runFor`) is the main thread's alone. On
    // any other thread each is refused at once: it runs no task, moves no clock and serves no
    // source, and the thread's first refusal prints a console line. Nested on the main thread
    // (from inside a task) each runs as usual.

    /// Runs every task that is ready now, including tasks those tasks queue. Returns how many ran
    /// (0 when refused).
    std::size_t drain();
    /// Pumps the loop until `condition` holds or `timeoutSeconds` of wall time pass waiting for
    /// other threads. Returns whether the condition held (false when refused, the condition not
    /// asked).
    bool runUntil(const std::function<bool()>& condition, double timeoutSeconds = 10.0);
    /// Pumps the loop for `seconds` of the run loop's clock (advancing it when it does not follow
    /// the wall clock) and drains what is ready.
    void runFor(double seconds);

    /// Work the run loop serves while it would otherwise sleep (the HTTP facility's transfers), so
    /// that their outcomes reach the main queue without a thread hand-off.
    struct Source {
        /// Whether the source has work in flight; the loop only waits in `wait` while it has.
        std::function<bool()> isActive;
        /// Does what is ready and blocks at most `seconds` for more. Called on the main thread.
        std::function<void(double seconds)> wait;
        /// Cuts a `wait` short; safe from any thread.
        std::function<void()> wake;
    };
    /// Installs the loop's one source (an empty source removes it).
    void setSource(Source source);
    /// Whether the installed source has work in flight (a transfer not yet answered).
    bool hasSourceWork() const;

    /// Drops every queued task and timer (between tests).
    void reset();
    /// Number of queued tasks and timers.
    std::size_t pendingCount() const;

private:
    MainQueue();
    bool runOneReady();
    void moveDueTimers();
    std::chrono::steady_clock::time_point nextWake(std::chrono::steady_clock::time_point deadline) const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> ready_;
    std::multimap<std::pair<double, std::uint64_t>, Task> timers_;
    std::uint64_t timerSeq_ = 0;
    double clock_ = 0;
    bool followsWallClock_ = false;
    std::chrono::steady_clock::time_point wallMark_;
    std::shared_ptr<const Source> source_;
};

} // namespace platform
