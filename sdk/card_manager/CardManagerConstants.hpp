#pragma once
// Fixed texts of card management: the query keys of the card-token URLs, the saved-card cell's
// name and the saved-card brand names.
#include "sdk/core/RawValue.hpp"
// The storyboard identifiers live with the other launch constants.
#include "sdk/core/ViewControllerIdentifier.hpp"

#include <string>

namespace vorek {

/// Query keys of the card-list and card-delete URLs.
enum class CardTokenizationAPIKeys { merchantCode, customerProfileId, signature, cardToken };
std::string rawValue(CardTokenizationAPIKeys key);
template <>
struct EnumCases<CardTokenizationAPIKeys> {
    static constexpr CardTokenizationAPIKeys all[] = {
        CardTokenizationAPIKeys::merchantCode, CardTokenizationAPIKeys::customerProfileId,
        CardTokenizationAPIKeys::signature, CardTokenizationAPIKeys::cardToken};
};

/// The saved-card cell: nib name and reuse identifier.
struct CardTableCells {
    static const std::string savedCards;
};

/// Brand names the gateway writes into a saved card's brand.
enum class CardBrands { masterCard, visa, mirtals };
std::string rawValue(CardBrands brand);
template <>
struct EnumCases<CardBrands> {
    static constexpr CardBrands all[] = {CardBrands::masterCard, CardBrands::visa, CardBrands::mirtals};
};

} // namespace vorek
