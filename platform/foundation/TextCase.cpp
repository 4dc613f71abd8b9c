/*
 * Converts the text to ICU's UTF-16 string, maps it as a whole, so the result may be longer, and
 * converts it back.
 */
#include "platform/foundation/TextCase.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace platform {

std::string uppercased(const std::string& text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    if (unicode.isBogus()) return text;
    unicode.toUpper(icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

} // namespace platform
