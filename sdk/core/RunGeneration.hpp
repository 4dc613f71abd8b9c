#pragma once
// Which checkout run the process is in. Every launch starts a new run (the run state is
// overwritten in SDKInitializeModel::initializeLaunchSDK), and so does a run reset. A cache that
// belongs to one run (installment plans, saved cards, the loyalty profile, the couriers) keys its
// entry by the generation of the launch that asked (`current`), treats another generation as
// "empty", and keeps nothing written for a launch whose work is no longer live
// (`LaunchRun::workIsLive`, the one rule), without the launch code having to know about every
// cache (see LaunchRun).
#include <cstdint>

namespace vorek {

class RunGeneration {
public:
    /// The run the running code works for: the generation of the launch in scope on this thread
    /// (whose request is built or whose answer is handled, LaunchRun::owner), else the latest.
    static std::uint64_t current();
    /// The latest run's number; it only ever grows within the process.
    static std::uint64_t latest();
    /// Starts a new run. Called by the launch when it overwrites the run state.
    static void advance();
};

} // namespace vorek
