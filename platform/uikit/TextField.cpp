/*
 * Runs a field's editing session and its edits, with the delegate asked before a change and
 * control events sent after it. Typing and backward deletion both end in replace, which starts
 * editing when needed; clearing has its own delegate question and leaves the responder state
 * alone.
 */
#include "platform/uikit/TextField.hpp"

#include <algorithm>

namespace platform {

bool TextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    // The delegate is asked before any state changes, so a refusal leaves the field idle and sends
    // no event.
    if (auto d = delegate(); d && !d->textFieldShouldBeginEditing(*this)) return false;
    if (!Control::becomeFirstResponder()) return false;
    if (auto d = delegate()) d->textFieldDidBeginEditing(*this);
    sendActions(ControlEvent::editingDidBegin);
    return true;
}

bool TextField::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    Control::resignFirstResponder();
    if (auto d = delegate()) d->textFieldDidEndEditing(*this);
    sendActions(ControlEvent::editingDidEnd);
    return true;
}

bool TextField::replace(TextRange range, const std::string& replacement) {
    if (!isEnabled()) return false;
    if (!isFirstResponder() && !becomeFirstResponder()) return false;
    // The delegate judges the edit while text_ still holds the old text, which is what the range
    // counts in.
    if (auto d = delegate(); d && !d->shouldChangeCharacters(*this, range, replacement)) return false;
    text_ = replacingUtf16Range(text_, range, replacement);
    sendActions(ControlEvent::editingChanged);
    return true;
}

std::size_t TextField::typeText(const std::string& characters) {
    if (!isEnabled() || (!isFirstResponder() && !becomeFirstResponder())) return 0;
    std::size_t accepted = 0;
    for (auto& c : utf8Characters(characters)) {
        // The end is measured anew for each character, since a refused one leaves the length as it
        // was and does not stop those after it.
        if (replace(TextRange{utf16Length(text_), 0}, c)) ++accepted;
    }
    return accepted;
}

bool TextField::deleteBackward() {
    auto chars = utf8Characters(text_);
    if (chars.empty()) return false;
    // A four-byte UTF-8 character takes two UTF-16 units: with "a" followed by an emoji the length
    // is 3, so the range is location 1, length 2.
    std::size_t last = chars.back().size() == 4 ? 2 : 1;
    std::size_t length = utf16Length(text_);
    return replace(TextRange{length - last, last}, "");
}

void TextField::pressReturn() {
    if (auto d = delegate()) d->textFieldShouldReturn(*this);
    sendActions(ControlEvent::editingDidEndOnExit);
}

bool TextField::showsView(TextFieldViewMode mode) const {
    switch (mode) {
    case TextFieldViewMode::never: return false;
    case TextFieldViewMode::whileEditing: return isEditing();
    case TextFieldViewMode::unlessEditing: return !isEditing();
    case TextFieldViewMode::always: return true;
    }
    return false;
}

bool TextField::showsClearButton() const { return !text_.empty() && isEnabled() && showsView(clearButtonMode); }

Rect TextField::clearButtonRect() const {
    const Rect b = bounds();
    const double side = std::min(b.height(), 30.0);
    double right = b.maxX();
    // A field 200 wide and 44 high with a 20-wide right view showing gives right = 180 and a
    // 30-point square at x 150, y 7.
    if (rightView_ && showsView(rightViewMode)) right -= rightView_->frame().width();
    return Rect(right - side, b.minY() + (b.height() - side) / 2, side, side);
}

bool TextField::onClearButton(const TouchSet& touches) const {
    return !touches.empty() && showsClearButton() && clearButtonRect().contains(touches.front()->location(this));
}

bool TextField::clear() {
    if (auto d = delegate(); d && !d->textFieldShouldClear(*this)) return false;
    text_.clear();
    sendActions(ControlEvent::editingChanged);
    return true;
}

void TextField::touchesBegan(const TouchSet& touches, Event* event) {
    if (onClearButton(touches)) return;
    Control::touchesBegan(touches, event);
}

void TextField::touchesEnded(const TouchSet& touches, Event*) {
    if (!isEnabled()) return;
    if (onClearButton(touches)) {
        clear();
        return;
    }
    becomeFirstResponder();
}

} // namespace platform
