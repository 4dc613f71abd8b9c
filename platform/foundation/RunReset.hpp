#pragma once
// The run-reset hook: the library's `shared` singletons register how to return to their first
// state, and a test harness calls `resetAll` between runs. It is for test harnesses and for the
// process's end only, never for a host between two checkouts: it drops every reply still owed
// (a payment already taken among them, which then reaches no callback), every order's record of
// a payment on its way or made, and the cached merchant, cards and look-ups a launch still uses.
#include <functional>
#include <string>

namespace platform {

class RunReset {
public:
    /// Registers `hook` under `name`; a second registration under the same name replaces the first.
    static void registerHook(const std::string& name, std::function<void()> hook);
    /// Runs every registered hook, in registration order.
    static void resetAll();
    /// Ends a run's traffic on the main thread: nothing queued for it runs, every hook runs (so no
    /// reply owed to the run is delivered), and the transfers it already started run out, for up
    /// to `seconds` on the run loop. Returns whether they did.
    static bool windDown(double seconds);
};

} // namespace platform
