/*
 * Holds the state of a one-field input row. The constructor stores what it is given without
 * checking it, and the button's opacity is derived from the stored flag at each call.
 */
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"

namespace vorek {

TextInputCellViewModel::TextInputCellViewModel(std::optional<std::string> title, std::optional<std::string> inputValue,
                                               std::any inputCode, std::optional<platform::KeyboardType> keyBoardType,
                                               std::optional<bool> isRequired, std::optional<bool> isPicker,
                                               std::optional<bool> showRightButton)
    : title(std::move(title)), inputValue(std::move(inputValue)), inputCode(std::move(inputCode)),
      keyBoardType(keyBoardType), isRequired(isRequired), isPicker(isPicker), showRightButton(showRightButton) {}

std::string TextInputCellViewModel::cellIdentifier() const { return "TextInputTableViewCell"; }

// An empty optional does not equal false, so unset gives 1 just as true does. The constructor's
// default argument is false, so a caller that leaves it out gets 0.
double TextInputCellViewModel::rightButtonAlpha() const { return showRightButton == false ? 0.0 : 1.0; }

std::string TextInputCellViewModel::rowDescription() const {
    return "title=\"" + title.value_or("") + "\" value=\"" + inputValue.value_or("") + "\"";
}

} // namespace vorek
