/*
 * Supplies the fixed texts behind the card-management enums and the saved-card cell.
 */
#include "sdk/card_manager/CardManagerConstants.hpp"

namespace vorek {

std::string rawValue(CardTokenizationAPIKeys key) {
    switch (key) {
    case CardTokenizationAPIKeys::merchantCode: return "merchantCode";
    case CardTokenizationAPIKeys::customerProfileId: return "customerProfileId";
    case CardTokenizationAPIKeys::signature: return "signature";
    case CardTokenizationAPIKeys::cardToken: return "cardToken";
    }
    // Reached only by a value cast from outside the enumerators.
    return "";
}

// These texts differ from the enumerator names: visa gives "Visa Card", so a comparison needs the
// whole text.
std::string rawValue(CardBrands brand) {
    switch (brand) {
    case CardBrands::masterCard: return "MasterCard";
    case CardBrands::visa: return "Visa Card";
    case CardBrands::mirtals: return "Mirtals Card";
    }
    return "";
}

// Initialised at run time, so static initialisers in other source files must not rely on it being
// ready.
const std::string CardTableCells::savedCards = "SavedCardsTableViewCell";

} // namespace vorek
