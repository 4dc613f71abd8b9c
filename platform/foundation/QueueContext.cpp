/*
 * Keeps one process-wide pair of callbacks behind a mutex and passes work through them. The first
 * accepted install fills the slot for good; the other methods take a shared pointer to the pair
 * under the lock and call it after the lock is released, so a callback may call back in here
 * without a deadlock. Until the slot is filled, tasks run plainly.
 */
#include "platform/foundation/QueueContext.hpp"

#include "platform/foundation/Console.hpp"

#include <mutex>

namespace platform {
namespace {

struct Installed {
    QueueContext::Capture capture;
    QueueContext::Enter enter;
};

struct Slot {
    std::mutex mutex;
    std::shared_ptr<const Installed> installed;
};

Slot& slot() {
    static Slot one;
    return one;
}

std::shared_ptr<const Installed> installed() {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    return s.installed;
}

} // namespace

bool QueueContext::install(Capture capture, Enter enter) {
    if (!capture || !enter) return false;
    auto& s = slot();
    {
        std::lock_guard lock(s.mutex);
        if (!s.installed) {
            s.installed = std::make_shared<const Installed>(Installed{std::move(capture), std::move(enter)});
            return true;
        }
    }
    Console::print("*** QUEUE *** the main queue's context is installed already; the second one is refused");
    return false;
}

std::shared_ptr<const void> QueueContext::capture() {
    auto context = installed();
    return context ? context->capture() : nullptr;
}

void QueueContext::run(const std::shared_ptr<const void>& context, const Task& task) {
    if (!task) return;
    auto installedContext = installed();
    if (!installedContext) return task();
    installedContext->enter(context, task);
}

QueueContext::Task QueueContext::carry(Task task) {
    auto context = installed();
    if (!context || !task) return task;
    auto taken = context->capture();
    // A task queued outside every context is returned bare and later runs in whatever surrounds it
    // then, whereas run hands even a null context to enter.
    if (!taken) return task;
    return [context = std::move(context), taken = std::move(taken), task = std::move(task)] { context->enter(taken, task); };
}

} // namespace platform
