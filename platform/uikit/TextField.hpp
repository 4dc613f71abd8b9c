#pragma once
// A one-line text field. Every typed edit asks the delegate's should-change question with the
// UTF-16 range it replaces; the end of editing is reported to the delegate. Its clear button
// (`clearButtonMode`) shows at the field's right end while the field holds text; a touch on it
// asks the delegate's should-clear question and, when agreed, empties the field in one edit.
#include "platform/uikit/Control.hpp"
#include "platform/uikit/Font.hpp"
#include "platform/uikit/Utf16.hpp"

#include <optional>
#include <string>

namespace platform {

class TextField;

enum class KeyboardType { defaultType, asciiCapable, numbersAndPunctuation, URL, numberPad, phonePad, namePhonePad, emailAddress, decimalPad };
enum class TextFieldViewMode { never, whileEditing, unlessEditing, always };

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
    virtual void textFieldDidBeginEditing(TextField&) {}
    /// Whether the edit replacing `range` (UTF-16 units of the current text) by `replacement` may happen.
    virtual bool shouldChangeCharacters(TextField&, TextRange range, const std::string& replacement) {
        (void)range;
        (void)replacement;
        return true;
    }
    virtual void textFieldDidEndEditing(TextField&) {}
    virtual bool textFieldShouldReturn(TextField&) { return true; }
    /// Whether a touch on the clear button may empty the field.
    virtual bool textFieldShouldClear(TextField&) { return true; }
};

class TextField : public Control {
public:
    using Control::Control;

    /// The text; never absent (an unset field holds the empty text).
    const std::string& text() const { return text_; }
    void setText(std::optional<std::string> text) { text_ = text.value_or(""); }
    std::optional<std::string> placeholder;
    KeyboardType keyboardType = KeyboardType::defaultType;
    bool isSecureTextEntry = false;
    Color textColor = Color::black();
    Font font = Font::systemFont(17);
    std::shared_ptr<View> leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> v) { leftView_ = std::move(v); }
    std::shared_ptr<View> rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<View> v) { rightView_ = std::move(v); }
    TextFieldViewMode leftViewMode = TextFieldViewMode::never;
    TextFieldViewMode rightViewMode = TextFieldViewMode::never;
    /// When the clear button shows (only ever while the field holds text).
    TextFieldViewMode clearButtonMode = TextFieldViewMode::never;
    /// Whether the clear button shows now.
    bool showsClearButton() const;
    /// Where the clear button is, in the field's own coordinates (whether it shows or not): a
    /// square at the right end, left of a right view that shows.
    Rect clearButtonRect() const;
    /// A view shown in place of the keyboard (a picker), if any.
    std::shared_ptr<View> inputView;

    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }

    bool isEditing() const { return isFirstResponder(); }
    bool canBecomeFirstResponder() const override { return isEnabled(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // What a person does.
    /// Starts editing and types `characters` one by one at the end; each one passes the delegate's
    /// question. Returns how many were accepted.
    std::size_t typeText(const std::string& characters);
    /// Replaces `range` by `replacement` in one edit (a paste, a deletion), if the delegate agrees.
    bool replace(TextRange range, const std::string& replacement);
    /// Deletes the last character, if the delegate agrees.
    bool deleteBackward();
    /// Presses the return key: asks the delegate and sends editing-did-end-on-exit.
    void pressReturn();

    /// A touch on the clear button belongs to the field and goes no further up the chain.
    void touchesBegan(const TouchSet& touches, Event* event) override;
    /// A touch that ends on a shown clear button clears the field (when the delegate agrees);
    /// anywhere else it starts editing.
    void touchesEnded(const TouchSet& touches, Event* event) override;

private:
    bool showsView(TextFieldViewMode mode) const;
    bool onClearButton(const TouchSet& touches) const;
    /// The clear button's work: asks the delegate, empties the field, reports the change.
    bool clear();

    std::string text_;
    std::shared_ptr<View> leftView_;
    std::shared_ptr<View> rightView_;
    std::weak_ptr<TextFieldDelegate> delegate_;
};

} // namespace platform
