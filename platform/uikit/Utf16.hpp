#pragma once
// UTF-16 counting over UTF-8 text: text-field edits name their ranges in UTF-16 units.
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

/// A range of UTF-16 units.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;
    bool operator==(const TextRange&) const = default;
};

/// The number of UTF-16 units of UTF-8 `text`.
std::size_t utf16Length(const std::string& text);
/// `text` with the UTF-16 `range` replaced by `replacement`; a range past the end is clamped.
std::string replacingUtf16Range(const std::string& text, TextRange range, const std::string& replacement);
/// The characters (code points) of UTF-8 `text`, each as its own UTF-8 text.
std::vector<std::string> utf8Characters(const std::string& text);

} // namespace platform
