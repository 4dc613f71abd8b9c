/*
 * Derives what one card row shows from two optional cards, the row's own and the one chosen now,
 * and passes the row's tap on. Nothing is cached: the mark, the images and the description are
 * worked out anew at each call, so they follow the cards as they stand then.
 */
#include "sdk/card_manager/screens/CardListCellViewModel.hpp"

#include "sdk/card_manager/CardManagerConstants.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

namespace vorek {

std::string CardListCellViewModel::lastFourDigits() const {
    return card ? card->lastFourDigits.value_or("") : std::string();
}

std::string CardListCellViewModel::cardToken() const { return card ? card->token.value_or("") : std::string(); }

std::string CardListCellViewModel::selectedCardToken() const {
    return selectedCard ? selectedCard->token.value_or("") : std::string();
}

// Compares tokens, not whole cards: with token "b2" chosen, every row whose token is "b2" is
// marked.
bool CardListCellViewModel::isSelected() const { return cardToken() == selectedCardToken(); }

std::string CardListCellViewModel::cellImageName() const { return isSelected() ? "selected_card" : "unselected_card"; }

std::shared_ptr<platform::Image> CardListCellViewModel::cellImage() const { return ImageClass::getImage(cellImageName()); }

std::string CardListCellViewModel::cardBrand() const { return card ? card->brand.value_or("") : std::string(); }

// An exact match on the brand text; a text that equals none of the three falls through to the
// unknown image.
std::string CardListCellViewModel::brandImageName() const {
    const std::string brand = cardBrand();
    if (brand == rawValue(CardBrands::masterCard)) return "mastercard_small";
    if (brand == rawValue(CardBrands::visa)) return "visa_small";
    if (brand == rawValue(CardBrands::mirtals)) return "mirtals_card";
    return "unknown_card";
}

std::shared_ptr<platform::Image> CardListCellViewModel::brandImage() const {
    return ImageClass::getImage(brandImageName());
}

std::string CardListCellViewModel::rowDescription() const {
    return "number=\"xxxx-" + lastFourDigits() + "\" brand=\"" + brandImageName() + "\" mark=\"" + cellImageName() + "\"";
}

// Without a card or a callback the tap does nothing.
void CardListCellViewModel::cardActionTapped() {
    if (card && didSelectCard) didSelectCard(*card);
}

} // namespace vorek
