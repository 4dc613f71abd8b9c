#include "sdk/core/RunGeneration.hpp"

#include "platform/foundation/RunReset.hpp"
#include "sdk/core/LaunchRun.hpp"

#include <atomic>

namespace vorek {
namespace {
std::atomic<std::uint64_t> generation{1};
// A reset between runs (tests, a host wanting a clean slate) is a new run as well.
const bool registered = [] {
    platform::RunReset::registerHook("RunGeneration", [] { RunGeneration::advance(); });
    return true;
}();
} // namespace

std::uint64_t RunGeneration::current() {
    if (const auto* owner = LaunchRun::owner()) return owner->generation();
    return latest();
}

std::uint64_t RunGeneration::latest() { return generation.load(); }

void RunGeneration::advance() {
    (void)registered;
    ++generation;
}

} // namespace vorek
