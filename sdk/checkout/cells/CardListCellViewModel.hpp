#pragma once
// One saved card of the card chooser: its masked number, its brand image and a mark telling
// whether it is the card chosen now; a tap hands the card to the chooser.
#include "platform/uikit/Image.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class CardListCellViewModel : public RowViewModel {
public:
    CardListCellViewModel(SavedCard card, std::optional<SavedCard> selectedCard)
        : card(std::move(card)), selectedCard(std::move(selectedCard)) {}

    std::optional<SavedCard> card;
    std::optional<SavedCard> selectedCard;
    std::function<void(const SavedCard&)> didSelectCard;

    virtual std::string lastFourDigits() const;
    virtual std::string cardToken() const;
    virtual std::string selectedCardToken() const;
    /// "selected_card" or "unselected_card", by comparing the two tokens.
    virtual std::string cellImageName() const;
    virtual std::shared_ptr<platform::Image> cellImage() const;
    virtual std::string cardBrand() const;
    /// Always "-".
    virtual std::string expiresIn() const { return "-"; }
    /// The brand's image name: "mastercard_small", "visa_small", "mirtals_card" or "unknown_card".
    virtual std::string brandImageName() const;
    virtual std::shared_ptr<platform::Image> brandImage() const;
    /// Hands the card to `didSelectCard`, when both are there.
    virtual void cardActionTapped();

    std::string cellIdentifier() const override { return "CardListTableViewCell"; }
    std::string rowDescription() const override;
};

} // namespace vorek
