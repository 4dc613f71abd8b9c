/*
 * Turns one saved card into the texts and image name its cell shows, and hands that card to the
 * remove callback on request. Fields the card lacks read as empty text, so callers need no checks
 * of their own.
 */
#include "sdk/card_manager/screens/SavedCardsCellViewModel.hpp"

#include "sdk/card_manager/CardManagerConstants.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

namespace vorek {

std::string SavedCardsCellViewModel::lastFourDigits() const {
    return card ? card->lastFourDigits.value_or("") : std::string();
}

std::string SavedCardsCellViewModel::cardToken() const { return card ? card->token.value_or("") : std::string(); }

std::string SavedCardsCellViewModel::cardBrand() const { return card ? card->brand.value_or("") : std::string(); }

std::string SavedCardsCellViewModel::expiresIn() const {
    if (!card) return " / ";
    // A missing half leaves its side empty: month "07" without a year gives " / 07".
    return card->cardExpiryYear.value_or("") + " / " + card->cardExpiryMonth.value_or("");
}

std::string SavedCardsCellViewModel::brandImageName() const {
    const std::string brand = cardBrand();
    // The match is exact, so a missing brand or one in different letter case ends at
    // "unknown_card".
    if (brand == rawValue(CardBrands::masterCard)) return "mastercard_small";
    if (brand == rawValue(CardBrands::visa)) return "visa_small";
    if (brand == rawValue(CardBrands::mirtals)) return "mirtals_card";
    return "unknown_card";
}

std::shared_ptr<platform::Image> SavedCardsCellViewModel::brandImage() const {
    return ImageClass::getImage(brandImageName());
}

std::string SavedCardsCellViewModel::cellIdentifier() const { return "SavedCardsTableViewCell"; }

std::string SavedCardsCellViewModel::rowDescription() const {
    return "number=\"xxxx-" + lastFourDigits() + "\" image=\"" + brandImageName() + "\" expires=\"" + expiresIn() + "\"";
}

void SavedCardsCellViewModel::removecardAction() {
    if (card && removeSelectedCard) removeSelectedCard(*card);
}

} // namespace vorek
