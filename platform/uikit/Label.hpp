#pragma once
// A label: text (absent or present) or attributed text, colour, font, alignment and lines.
#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Font.hpp"
#include "platform/uikit/View.hpp"

#include <optional>
#include <string>

namespace platform {

enum class TextAlignment { natural, left, center, right, justified };

class Label : public View {
public:
    // A label takes no touches unless enabled: a finger on its text reaches the view beneath.
    Label() { userInteractionEnabled = false; }
    explicit Label(Rect frame) : View(frame) { userInteractionEnabled = false; }

    const std::optional<std::string>& text() const { return text_; }
    /// Sets the plain text; any attributed text goes.
    void setText(std::optional<std::string> text) {
        text_ = std::move(text);
        attributedText_.reset();
        invalidateIntrinsicContentSize();
    }
    /// The attributed text, when one was set; `text()` is then its plain text.
    const std::optional<AttributedString>& attributedText() const { return attributedText_; }
    void setAttributedText(std::optional<AttributedString> text) {
        text_ = text ? std::optional<std::string>(text->string()) : std::nullopt;
        attributedText_ = std::move(text);
        invalidateIntrinsicContentSize();
    }
    Color textColor = Color::black();
    Font font = Font::systemFont(17);
    TextAlignment textAlignment = TextAlignment::natural;
    int numberOfLines = 1;
    double minimumScaleFactor = 0;

    /// An estimate from the text's length and the font size (no glyphs are measured).
    Size intrinsicContentSize() override;

private:
    std::optional<std::string> text_;
    std::optional<AttributedString> attributedText_;
};

} // namespace platform
