#pragma once
// What queued work and delivered events run for, carried by the platform from where work is queued
// (or where an event lands) to where it runs. The platform knows nothing of what a context is: the
// one piece of software that embeds it installs one (`install`), once per process, and from then on
// every `MainQueue::async` and `asyncAfter` takes the context of the work running when it is called
// and runs its task inside it, and every event a screen receives runs inside that screen's own
// (`ViewController::eventContext`). One of the platform's own workings: not installed with its
// headers, so that the one slot stays with whoever filled it first.
#include <functional>
#include <memory>

namespace platform {

class QueueContext {
public:
    using Task = std::function<void()>;
    /// The context of the work running now on the calling thread; null for none.
    using Capture = std::function<std::shared_ptr<const void>()>;
    /// Runs `task` inside `context`; a null context: inside none (outside every context).
    using Enter = std::function<void(const std::shared_ptr<const void>& context, const Task& task)>;

    /// Fills the one slot. Refused, with a console line, once it is filled: a later install cannot
    /// replace or remove the context that work already carries. Returns whether it was installed.
    static bool install(Capture capture, Enter enter);
    /// The context of the work running now; null when none is installed or the work has none.
    static std::shared_ptr<const void> capture();
    /// Runs `task` inside `context` (null: outside every context); with none installed, just runs it.
    static void run(const std::shared_ptr<const void>& context, const Task& task);
    /// `task` bound to the context of the work running now: it runs inside it, wherever it runs.
    static Task carry(Task task);
};

} // namespace platform
