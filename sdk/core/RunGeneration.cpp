#include "sdk/core/RunGeneration.hpp"

#include "platform/foundation/RunReset.hpp"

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

std::uint64_t RunGeneration::current() { return generation.load(); }

void RunGeneration::advance() {
    (void)registered;
    ++generation;
}

} // namespace vorek
