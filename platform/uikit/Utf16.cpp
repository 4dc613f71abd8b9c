/*
 * Walks UTF-8 text one code point at a time, counting two UTF-16 units for a four-byte sequence
 * and one for anything shorter, so that UTF-16 ranges can be turned into byte offsets.
 */
#include "platform/uikit/Utf16.hpp"

namespace platform {
namespace {
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte counts as one character, so the walk moves on.
    return 1;
}
} // namespace

std::vector<std::string> utf8Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (auto& c : utf8Characters(text)) units += c.size() == 4 ? 2 : 1;
    return units;
}

std::string replacingUtf16Range(const std::string& text, TextRange range, const std::string& replacement) {
    std::size_t units = 0;
    std::size_t byteStart = text.size();
    std::size_t byteEnd = text.size();
    std::size_t byte = 0;
    bool startSet = false;
    for (auto& c : utf8Characters(text)) {
        // The start is the first character boundary at or past location. For "a", an emoji, "b"
        // and range 1, 2, the bytes replaced are 1 to 5.
        if (!startSet && units >= range.location) byteStart = byte, startSet = true;
        if (units >= range.location + range.length) {
            byteEnd = byte;
            break;
        }
        units += c.size() == 4 ? 2 : 1;
        byte += c.size();
    }
    if (!startSet) byteStart = text.size();
    if (byteEnd < byteStart) byteEnd = byteStart;
    return text.substr(0, byteStart) + replacement + text.substr(byteEnd);
}

} // namespace platform
