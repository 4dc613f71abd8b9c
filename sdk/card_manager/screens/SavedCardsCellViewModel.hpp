#pragma once
// One saved card of the saved-cards screen: its texts, its brand image and its remove action.
#include "platform/uikit/Image.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class SavedCardsCellViewModel : public RowViewModel {
public:
    explicit SavedCardsCellViewModel(SavedCard card) : card(std::move(card)) {}

    std::optional<SavedCard> card;
    /// The row's remove callback, set by the table builder.
    std::function<void(SavedCard)> removeSelectedCard;

    virtual std::string lastFourDigits() const;
    virtual std::string cardToken() const;
    virtual std::string cardBrand() const;
    /// Year first: "27 / 07".
    virtual std::string expiresIn() const;
    /// The image name for the brand: "mastercard_small", "visa_small", "mirtals_card" or "unknown_card".
    virtual std::string brandImageName() const;
    /// That image from the library's bundle; null when the bundle lacks it.
    virtual std::shared_ptr<platform::Image> brandImage() const;
    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
    /// Calls `removeSelectedCard` with the row's card.
    virtual void removecardAction();
};

} // namespace vorek
