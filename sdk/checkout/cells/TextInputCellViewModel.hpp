#pragma once
// The one-field input row (a title, a text field, an optional right button). The checkout uses it
// for the wallet mobile number and the ValU customer code; the address form for its fields. The
// row validates nothing: its owner reads `inputValue`, which the cell fills when editing ends.
#include "platform/uikit/TextField.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <any>
#include <functional>
#include <optional>
#include <string>

namespace vorek {

class TextInputCellViewModel : public RowViewModel {
public:
    TextInputCellViewModel(std::optional<std::string> title, std::optional<std::string> inputValue,
                           std::any inputCode, std::optional<platform::KeyboardType> keyBoardType,
                           std::optional<bool> isRequired, std::optional<bool> isPicker,
                           std::optional<bool> showRightButton = false);

    std::optional<std::string> title;
    /// The field's text, as of the last end of editing.
    std::optional<std::string> inputValue;
    /// An opaque value of the owning screen (a picked look-up record); the row never reads it.
    std::any inputCode;
    /// Absent: the default keyboard.
    std::optional<platform::KeyboardType> keyBoardType;
    /// Shows the title with the "*" marker.
    std::optional<bool> isRequired;
    /// The field is not typed into: a tap ends editing and calls didSelectPicker.
    std::optional<bool> isPicker;
    std::optional<bool> showRightButton;
    /// Names the row's field (and, with "-button", its right button) for scripts and tests; stable
    /// across languages. Empty: "text-input".
    std::string identifier;
    std::function<void()> didSelectPicker;
    std::function<void()> didSelectRightButton;

    std::string cellIdentifier() const override;
    /// 0 when the right button is hidden, 1 when shown or unset.
    virtual double rightButtonAlpha() const;
    std::string rowDescription() const override;
};

} // namespace vorek
