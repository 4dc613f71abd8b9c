#pragma once
// Which checkout run the process is in. Every launch starts a new run (the run state is
// overwritten in SDKInitializeModel::initializeLaunchSDK), and so does a run reset. A cache that
// belongs to one run (installment plans, saved cards, the loyalty profile) remembers the
// generation it was filled in and treats a different current generation as "empty", without the
// launch code having to know about every cache.
#include <cstdint>

namespace vorek {

class RunGeneration {
public:
    /// The current run's number; it only ever grows within the process.
    static std::uint64_t current();
    /// Starts a new run. Called by the launch when it overwrites the run state.
    static void advance();
};

} // namespace vorek
