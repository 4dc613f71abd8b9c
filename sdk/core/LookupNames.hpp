#pragma once
// The app-language rules of the address look-ups, each kept where it stands: display names pick
// the primary name exactly for "EN"; region, area and district names pick Arabic exactly for
// "ar-eg"; the courier search asks for Arabic by its own test.
#include <optional>
#include <string>

namespace vorek {

/// `primary` when the app language is exactly "EN", else `secondary`; "" when the chosen one is absent.
std::string lookupNameToDisplay(const std::optional<std::string>& primary, const std::optional<std::string>& secondary);
/// Whether the app language is exactly the library's Arabic code "ar-eg".
bool appLanguageIsArabicCode();
/// Whether the courier search should ask for Arabic ("AR_EG").
bool courierSearchWantsArabic();

} // namespace vorek
