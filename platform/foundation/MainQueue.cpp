#include "platform/foundation/MainQueue.hpp"

#include "platform/foundation/QueueContext.hpp"

#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

MainQueue& MainQueue::shared() {
    static MainQueue queue;
    return queue;
}

MainQueue::MainQueue() : wallMark_(std::chrono::steady_clock::now()) {}

bool MainQueue::isMainThread() {
    auto& queue = shared();
    if (queue.mainThreadKnown_.load()) return std::this_thread::get_id() == queue.mainThread_.load();
    // Nothing has run the queue yet: the app's main thread is the one it started on.
    return ::syscall(SYS_gettid) == ::getpid();
}

void MainQueue::claimMainThread() {
    mainThread_.store(std::this_thread::get_id());
    mainThreadKnown_.store(true);
}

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
    claimMainThread();
    std::size_t count = 0;
    while (runOneReady()) ++count;
    return count;
}

void MainQueue::advance(double seconds) {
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
    claimMainThread();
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
