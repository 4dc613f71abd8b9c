/*
 * Holds named reset hooks in registration order and runs them on request, alone or as the middle
 * step of winding down a run. The hook list is shared by all callers behind one mutex.
 */
#include "platform/foundation/RunReset.hpp"

#include "platform/foundation/MainQueue.hpp"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {
struct HookRegistry {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::function<void()>>> hooks;
};
HookRegistry& hookRegistry() {
    static HookRegistry r;
    return r;
}
} // namespace

void RunReset::registerHook(const std::string& name, std::function<void()> hook) {
    auto& r = hookRegistry();
    std::lock_guard lock(r.mutex);
    for (auto& entry : r.hooks) {
        // A replaced hook keeps its old place in the order.
        if (entry.first == name) {
            entry.second = std::move(hook);
            return;
        }
    }
    r.hooks.emplace_back(name, std::move(hook));
}

void RunReset::resetAll() {
    // Hooks run from a copy, outside the lock, so one may register another without a deadlock.
    std::vector<std::function<void()>> hooks;
    {
        auto& r = hookRegistry();
        std::lock_guard lock(r.mutex);
        for (auto& entry : r.hooks) hooks.push_back(entry.second);
    }
    for (auto& hook : hooks) hook();
}

bool RunReset::windDown(double seconds) {
    auto& queue = MainQueue::shared();
    queue.reset();
    resetAll();
    const bool done = queue.runUntil([&] { return !queue.hasSourceWork(); }, seconds);
    // Clears what was queued while the transfers ran out.
    queue.reset();
    return done;
}

} // namespace platform
