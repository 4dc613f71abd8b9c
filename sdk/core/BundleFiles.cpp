/*
 * Looks up a JSON resource by name in the library's bundle, stopping early if there is no bundle.
 */
#include "sdk/core/BundleFiles.hpp"

#include "platform/foundation/Bundle.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"

namespace vorek {

std::optional<platform::Data> loadJsonDataFromFile(const std::string& name) {
    auto bundle = frameworkBundle();
    if (!bundle) return std::nullopt;
    return bundle->dataForResource(name, "json");
}

} // namespace vorek
