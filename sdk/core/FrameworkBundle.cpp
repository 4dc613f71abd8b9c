/*
 * Asks the platform for the library's bundle by identifier and keeps no pointer of its own.
 */
#include "sdk/core/FrameworkBundle.hpp"

#include "platform/foundation/Bundle.hpp"
#include "sdk/core/Constants.hpp"

namespace vorek {

std::shared_ptr<platform::Bundle> frameworkBundle() { return platform::Bundle::forIdentifier(kFrameworkBundleIdentifier); }

} // namespace vorek
