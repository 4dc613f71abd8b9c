#include "sdk/core/LookupNames.hpp"

#include "sdk/core/Constants.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

namespace vorek {
namespace {
std::string appLanguage() { return VorekSDKConfigurationManager::shared()->getAppLanguage(); }
} // namespace

std::string lookupNameToDisplay(const std::optional<std::string>& primary, const std::optional<std::string>& secondary) {
    const auto& chosen = appLanguage() == AppLanguage::English ? primary : secondary;
    return chosen.value_or("");
}

bool appLanguageIsArabicCode() { return appLanguage() == AppLanguage::Arabic; }

// The search asks for Arabic when the language carries "AR" (upper case) and also for the
// library's own lower-case Arabic code, which that test alone would miss.
bool courierSearchWantsArabic() {
    auto language = appLanguage();
    return language.find("AR") != std::string::npos || language == AppLanguage::Arabic;
}

} // namespace vorek
