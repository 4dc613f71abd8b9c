/*
 * Counts open shows in one process-wide number, so overlapping services share the indicator and
 * the last dismiss ends it.
 */
#include "sdk/merchant/ServiceLoader.hpp"

#include "platform/foundation/RunReset.hpp"

namespace vorek {
namespace {
int openShows = 0;  // main thread only
const bool registered = [] {
    platform::RunReset::registerHook("ServiceLoader", [] { openShows = 0; });
    return true;
}();
} // namespace

void ServiceLoader::show() {
    (void)registered;
    ++openShows;
}

void ServiceLoader::dismiss() {
    // A surplus dismiss stops at zero, so it cannot cancel out a later show.
    if (openShows > 0) --openShows;
}

bool ServiceLoader::isShown() { return openShows > 0; }

} // namespace vorek
