/*
 * Turns the host's branding texts into colours on demand and moves the texts to and from JSON. The
 * four colour getters share resolve, which fills a getter's slot once and afterwards returns what
 * the slot holds. The hex texts must therefore be set before the first colour read, since a later
 * change to them no longer reaches the colour.
 */
#include "sdk/core/Style.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/core/ColorHex.hpp"

namespace vorek {

Style::Style() {
    clientName_ = VorekSDKConfigurationManager::shared()->getAppLanguage() == AppLanguage::Arabic
                      ? "\u0632\u064A\u0644\u0627\u0643"
                      : "Vorek";
}

// A slot has two levels: an empty outer optional means not computed yet, while a filled one
// holding no colour is an assigned absence, returned without the fallback. An empty text counts as
// missing, so a primaryColorHex of "" gives the colour of 016891.
std::optional<platform::Color> Style::resolve(Lazy& slot, const std::optional<std::string>& text, const char* fallback) {
    if (!slot) slot = colorFromHexString(text && !text->empty() ? *text : std::string(fallback));
    return *slot;
}

std::optional<platform::Color> Style::primaryColor() { return resolve(primaryColor_, primaryColorHex, "016891"); }
std::optional<platform::Color> Style::secondaryColor() { return resolve(secondaryColor_, secondaryColorHex, "ffd401"); }
std::optional<platform::Color> Style::tertiaryColor() { return resolve(tertiaryColor_, tertiaryColorHex, "016891"); }
std::optional<platform::Color> Style::headerColor() { return resolve(headerColor_, headerColorHex, "016891"); }

// Only the texts are written; assigned colours and the client name made by the constructor are
// left out.
void to_json(platform::Json& j, const Style& style) {
    using namespace platform::coding;
    j = platform::Json::object();
    putOptional(j, "primaryColorHex", style.primaryColorHex);
    putOptional(j, "secondaryColorHex", style.secondaryColorHex);
    putOptional(j, "tertiaryColorHex", style.tertiaryColorHex);
    putOptional(j, "headerColorHex", style.headerColorHex);
    putOptional(j, "clientNameEn", style.clientNameEn);
    putOptional(j, "clientNameAr", style.clientNameAr);
}

void from_json(const platform::Json& j, Style& style) {
    using namespace platform::coding;
    optional(j, "primaryColorHex", style.primaryColorHex);
    optional(j, "secondaryColorHex", style.secondaryColorHex);
    optional(j, "tertiaryColorHex", style.tertiaryColorHex);
    optional(j, "headerColorHex", style.headerColorHex);
    optional(j, "clientNameEn", style.clientNameEn);
    optional(j, "clientNameAr", style.clientNameAr);
}

} // namespace vorek
