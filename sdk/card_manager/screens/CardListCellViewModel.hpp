#pragma once
// One saved card in the card chooser: masked number, brand image, and the selection mark of the
// card chosen now; a tap hands the card to the chooser.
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
    /// Set by the chooser's builder; called with the row's card when the row is tapped.
    std::function<void(SavedCard)> didSelectCard;

    virtual std::string lastFourDigits() const;
    virtual std::string cardToken() const;
    virtual std::string selectedCardToken() const;
    /// Whether this row's card is the one chosen now (tokens compared as texts, absent as empty).
    virtual bool isSelected() const;
    /// "selected_card" or "unselected_card".
    virtual std::string cellImageName() const;
    virtual std::shared_ptr<platform::Image> cellImage() const;
    virtual std::string cardBrand() const;
    virtual std::string expiresIn() const { return "-"; }
    /// "mastercard_small", "visa_small", "mirtals_card" or "unknown_card".
    virtual std::string brandImageName() const;
    virtual std::shared_ptr<platform::Image> brandImage() const;
    std::string cellIdentifier() const override { return "CardListTableViewCell"; }
    std::string rowDescription() const override;
    virtual void cardActionTapped();
};

} // namespace vorek
