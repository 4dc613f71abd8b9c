/*
 * Settles a text row's colour at construction and describes the row by its text, colour and
 * alignment.
 */
#include "sdk/checkout/cells/TextOnlyCellViewModel.hpp"

#include "sdk/checkout/cells/RowText.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

namespace vorek {

// A missing colour is replaced here, so titleColor always holds a value and the cell can use it
// without a check.
TextOnlyCellViewModel::TextOnlyCellViewModel(std::optional<std::string> title, std::optional<platform::Color> titleColor,
                                             std::optional<platform::AttributedString> attributedTitle,
                                             platform::TextAlignment textAlignment)
    : title(std::move(title)), titleColor(titleColor.value_or(affirmationColor())),
      attributedTitle(std::move(attributedTitle)), textAlignment(textAlignment) {}

std::string TextOnlyCellViewModel::cellIdentifier() const { return "TextOnlyTableViewCell"; }

std::string TextOnlyCellViewModel::rowDescription() const {
    // The attributed text wins over the title, as it does in the cell.
    std::string out = attributedTitle ? rowtext::quoted("attributed", attributedTitle->string()) : rowtext::quoted("title", title);
    out += " color=" + titleColor.hexDescription();
    // An alignment other than centre or left adds nothing to the description.
    out += textAlignment == platform::TextAlignment::center ? " centred" : textAlignment == platform::TextAlignment::left ? " left" : "";
    return out;
}

} // namespace vorek
