#include "platform/uikit/TextField.hpp"

namespace platform {

bool TextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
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
    if (auto d = delegate(); d && !d->shouldChangeCharacters(*this, range, replacement)) return false;
    text_ = replacingUtf16Range(text_, range, replacement);
    sendActions(ControlEvent::editingChanged);
    return true;
}

std::size_t TextField::typeText(const std::string& characters) {
    if (!isEnabled() || (!isFirstResponder() && !becomeFirstResponder())) return 0;
    std::size_t accepted = 0;
    for (auto& c : utf8Characters(characters)) {
        if (replace(TextRange{utf16Length(text_), 0}, c)) ++accepted;
    }
    return accepted;
}

bool TextField::deleteBackward() {
    auto chars = utf8Characters(text_);
    if (chars.empty()) return false;
    std::size_t last = chars.back().size() == 4 ? 2 : 1;
    std::size_t length = utf16Length(text_);
    return replace(TextRange{length - last, last}, "");
}

void TextField::pressReturn() {
    if (auto d = delegate()) d->textFieldShouldReturn(*this);
    sendActions(ControlEvent::editingDidEndOnExit);
}

void TextField::touchesEnded(const TouchSet&, Event*) {
    if (isEnabled()) becomeFirstResponder();
}

} // namespace platform
