#include "platform/foundation/MainQueue.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/QueueContext.hpp"

#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace platform {

MainQueue& MainQueue::shared() {
    static MainQueue queue;
    return queue;
}

MainQueue::MainQueue() : wallMark_(std::chrono::steady_clock::now()) {}

bool MainQueue::isMainThread() {
    // The process's first thread is the one whose thread id is the process id (asked each time: a
    // process forked from another thread has its own first thread).
    return ::syscall(SYS_gettid) == ::getpid();
}

namespace {

/// Whether the calling thread may run the queue (the main thread); otherwise says so on the
/// console, once per thread, naming `operation`.
bool mayRun(const char* operation) {
    if (MainQueue::isMainThread()) return true;
    // Two runners would take ready tasks at once and drive the HTTP source from two threads. The
    // line comes once per thread: a loop that keeps asking would fill the console.
    thread_local bool told = false;
    if (!std::exchange(told, true))
        Console::print(std::string("MainQueue::") + operation +
                       " refused: called on a thread other than the main thread (the process's first thread), which "
                       "alone runs the main queue; no task ran");
    return false;
}

} // namespace

void MainQueue::async(Task task) {
    task = QueueContext::carry(std::move(task));
    std::shared_ptr<const Source> source;
    {
        std::lock_guard lock(mutex_);
        ready_.push_back(std::move(task));
        source = source_;
    }
    wake_.notify_all();
    // The main thread is not waiting while it posts; only other threads cut a source's wait short.
    if (source && source->wake && !isMainThread()) source->wake();
}

void MainQueue::asyncAfter(double seconds, Task task) {
    task = QueueContext::carry(std::move(task));
    std::shared_ptr<const Source> source;
    {
        std::lock_guard lock(mutex_);
        timers_.emplace(std::make_pair(clock_ + (seconds > 0 ? seconds : 0), timerSeq_++), std::move(task));
        source = source_;
    }
    wake_.notify_all();
    if (source && source->wake && !isMainThread()) source->wake();
}

bool MainQueue::hasSourceWork() const {
    std::shared_ptr<const Source> source;
    {
        std::lock_guard lock(mutex_);
        source = source_;
    }
    return source && source->isActive();
}

void MainQueue::setSource(Source source) {
    std::lock_guard lock(mutex_);
    if (source.isActive && source.wait) source_ = std::make_shared<const Source>(std::move(source));
    else source_.reset();
}

double MainQueue::now() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

void MainQueue::setFollowsWallClock(bool follows) {
    std::lock_guard lock(mutex_);
    followsWallClock_ = follows;
    wallMark_ = std::chrono::steady_clock::now();
}

void MainQueue::moveDueTimers() {
    // Caller holds the lock.
    if (followsWallClock_) {
        auto wall = std::chrono::steady_clock::now();
        clock_ += std::chrono::duration<double>(wall - wallMark_).count();
        wallMark_ = wall;
    }
    while (!timers_.empty() && timers_.begin()->first.first <= clock_) {
        ready_.push_back(std::move(timers_.begin()->second));
        timers_.erase(timers_.begin());
    }
}

bool MainQueue::runOneReady() {
    Task task;
    {
        std::lock_guard lock(mutex_);
        moveDueTimers();
        if (ready_.empty()) return false;
        task = std::move(ready_.front());
        ready_.pop_front();
    }
    if (task) task();
    return true;
}

std::size_t MainQueue::drain() {
    if (!mayRun("drain")) return 0;
    std::size_t count = 0;
    while (runOneReady()) ++count;
    return count;
}

void MainQueue::advance(double seconds) {
    if (!mayRun("advance")) return;
    double target;
    {
        std::lock_guard lock(mutex_);
        target = clock_ + (seconds > 0 ? seconds : 0);
    }
    drain();
    // Step timer by timer so that work a timer queues for a moment before `target` also runs.
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (timers_.empty() || timers_.begin()->first.first > target) {
                clock_ = std::max(clock_, target);
                break;
            }
            clock_ = std::max(clock_, timers_.begin()->first.first);
        }
        drain();
    }
    drain();
}

std::chrono::steady_clock::time_point MainQueue::nextWake(std::chrono::steady_clock::time_point deadline) const {
    // Caller holds the lock.
    if (!followsWallClock_ || timers_.empty()) return deadline;
    auto dueIn = timers_.begin()->first.first - clock_;
    auto due = std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(dueIn));
    return std::min(deadline, due);
}

bool MainQueue::runUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    if (!mayRun("runUntil")) return false;
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    // The condition and every task run without the queue's lock held: either may read or post to
    // the queue.
    for (;;) {
        drain();
        if (condition()) return true;
        std::shared_ptr<const Source> source;
        Clock::time_point waitUntil;
        {
            std::lock_guard lock(mutex_);
            moveDueTimers();
            if (Clock::now() >= deadline) break;
            if (!ready_.empty()) continue;
            waitUntil = nextWake(deadline);
            source = source_;
        }
        if (source && source->isActive()) {
            source->wait(std::max(0.0, std::chrono::duration<double>(waitUntil - Clock::now()).count()));
            continue;
        }
        std::unique_lock lock(mutex_);
        wake_.wait_until(lock, waitUntil, [this] { return !ready_.empty(); });
    }
    drain();
    return condition();
}

void MainQueue::runFor(double seconds) {
    if (!mayRun("runFor")) return;
    bool follows;
    {
        std::lock_guard lock(mutex_);
        follows = followsWallClock_;
    }
    if (!follows) {
        advance(seconds);
        return;
    }
    runUntil([] { return false; }, seconds);
}

void MainQueue::reset() {
    std::lock_guard lock(mutex_);
    ready_.clear();
    timers_.clear();
}

std::size_t MainQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return ready_.size() + timers_.size();
}

} // namespace platform
