/*
 * Estimates a label's size from its text length.
 */
#include "platform/uikit/Label.hpp"

#include "platform/uikit/Utf16.hpp"

namespace platform {

Size Label::intrinsicContentSize() {
    if (!text_ || text_->empty()) return Size{0, 0};
    // Ten UTF-16 units at 17 points give 85 by 20.4.
    return Size{static_cast<double>(utf16Length(*text_)) * font.pointSize * 0.5, font.pointSize * 1.2};
}

} // namespace platform
