#pragma once
// Attributed text: runs of text, each with its own font, colour and underline.
#include "platform/uikit/Color.hpp"
#include "platform/uikit/Font.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class UnderlineStyle { none, single, thick, doubleLine };

/// The attributes of a run; an absent one leaves the label's or button's own setting.
struct TextAttributes {
    std::optional<Font> font = std::nullopt;
    std::optional<Color> foregroundColor = std::nullopt;
    UnderlineStyle underline = UnderlineStyle::none;
    bool operator==(const TextAttributes&) const = default;
};

struct AttributedRun {
    std::string text;
    TextAttributes attributes;
    bool operator==(const AttributedRun&) const = default;
};

class AttributedString {
public:
    AttributedString() = default;
    explicit AttributedString(std::string text, TextAttributes attributes = {}) { append(std::move(text), attributes); }

    /// Appends a run (an empty text adds nothing).
    AttributedString& append(std::string text, TextAttributes attributes = {});
    AttributedString& append(const AttributedString& other);
    /// The plain text of every run.
    std::string string() const;
    const std::vector<AttributedRun>& runs() const { return runs_; }
    /// Whether any run is underlined.
    bool hasUnderline() const;
    bool operator==(const AttributedString&) const = default;

private:
    std::vector<AttributedRun> runs_;
};

} // namespace platform
