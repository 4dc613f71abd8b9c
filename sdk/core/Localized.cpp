/*
 * Looks texts up in the library's own bundle, handing the key over twice so that it doubles as the
 * fallback text.
 */
#include "sdk/core/Localized.hpp"

#include "platform/foundation/Bundle.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"

namespace vorek {

std::string Localized::getString(const std::string& key) {
    auto bundle = frameworkBundle();
    if (!bundle) return key;
    return bundle->localizedString(key, key, "Target");
}

} // namespace vorek
