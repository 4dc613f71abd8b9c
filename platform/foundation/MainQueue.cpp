#include "platform/foundation/MainQueue.hpp"

namespace platform {

MainQueue& MainQueue::shared() {
    static MainQueue queue;
    return queue;
}

MainQueue::MainQueue() : wallMark_(std::chrono::steady_clock::now()), mainThread_(std::this_thread::get_id()) {}

bool MainQueue::isMainThread() { return std::this_thread::get_id() == shared().mainThread_; }

void MainQueue::async(Task task) {
    {
        std::lock_guard lock(mutex_);
        ready_.push_back(std::move(task));
    }
    wake_.notify_all();
}

void MainQueue::asyncAfter(double seconds, Task task) {
    {
        std::lock_guard lock(mutex_);
        timers_.emplace(std::make_pair(clock_ + (seconds > 0 ? seconds : 0), timerSeq_++), std::move(task));
    }
    wake_.notify_all();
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
        ready_.erase(ready_.begin());
    }
    if (task) task();
    return true;
}

std::size_t MainQueue::drain() {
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

bool MainQueue::runUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                         std::chrono::duration<double>(timeoutSeconds));
    for (;;) {
        drain();
        if (condition()) return true;
        std::unique_lock lock(mutex_);
        moveDueTimers();
        if (!ready_.empty()) continue;
        if (std::chrono::steady_clock::now() >= deadline) {
            // The condition may ask the queue itself, so it runs without the lock.
            lock.unlock();
            return condition();
        }
        auto waitUntil = deadline;
        if (followsWallClock_ && !timers_.empty()) {
            auto dueIn = timers_.begin()->first.first - clock_;
            auto due = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(dueIn));
            waitUntil = std::min(waitUntil, due);
        }
        wake_.wait_until(lock, waitUntil, [this] { return !ready_.empty(); });
    }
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
