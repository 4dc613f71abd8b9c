#pragma once
// One line or paragraph of text: plain, in a colour and alignment, or a ready attributed text.
// The receipt uses it for its thank-you line and its closing message.
#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Color.hpp"
#include "platform/uikit/Label.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <optional>
#include <string>

namespace vorek {

class TextOnlyCellViewModel : public RowViewModel {
public:
    /// `titleColor` absent: the theme's affirmation colour.
    TextOnlyCellViewModel(std::optional<std::string> title, std::optional<platform::Color> titleColor = std::nullopt,
                          std::optional<platform::AttributedString> attributedTitle = std::nullopt,
                          platform::TextAlignment textAlignment = platform::TextAlignment::center);

    std::optional<std::string> title;
    platform::Color titleColor;
    /// Shown instead of `title` when present.
    std::optional<platform::AttributedString> attributedTitle;
    platform::TextAlignment textAlignment;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
};

} // namespace vorek
