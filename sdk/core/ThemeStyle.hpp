/*
 * Passes a set of optional colours around as one shared object. A caller fills a Colors record,
 * ThemeStyle copies it field by field, and ThemeManager holds the result by shared pointer for
 * readers to fetch. A null style stands for no theme, so readers must check the pointer first and
 * then the colour they want.
 */
#pragma once
// The host's twelve theme colours of a run, and the theme singleton that keeps them.
#include "platform/uikit/Color.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <optional>

namespace vorek {

class ThemeStyle : public platform::Object {
public:
    using OptionalColor = std::optional<platform::Color>;
    /// The twelve colours, in order; each may be absent.
    struct Colors {
        // The nullopt defaults let a caller set just the colours it has; the rest stay absent.
        OptionalColor theme = std::nullopt;
        OptionalColor lightBorder = std::nullopt;
        OptionalColor darkBorder = std::nullopt;
        OptionalColor shadow = std::nullopt;
        OptionalColor darkBackground = std::nullopt;
        OptionalColor lightBackground = std::nullopt;
        OptionalColor intermidiateBackground = std::nullopt;
        OptionalColor darkText = std::nullopt;
        OptionalColor lightText = std::nullopt;
        OptionalColor intermidiateText = std::nullopt;
        OptionalColor affirmation = std::nullopt;
        OptionalColor negation = std::nullopt;
    };
    // A new colour has to be added in three places: the Colors record, this initialiser list and
    // the fields below.
    explicit ThemeStyle(const Colors& colors)
        : theme(colors.theme), lightBorder(colors.lightBorder), darkBorder(colors.darkBorder), shadow(colors.shadow),
          darkBackground(colors.darkBackground), lightBackground(colors.lightBackground),
          intermidiateBackground(colors.intermidiateBackground), darkText(colors.darkText), lightText(colors.lightText),
          intermidiateText(colors.intermidiateText), affirmation(colors.affirmation), negation(colors.negation) {}

    // These fields stay writable, and a change made through one pointer is seen by every holder of
    // the same style.
    OptionalColor theme;
    OptionalColor lightBorder;
    OptionalColor darkBorder;
    OptionalColor shadow;
    OptionalColor darkBackground;
    OptionalColor lightBackground;
    OptionalColor intermidiateBackground;
    OptionalColor darkText;
    OptionalColor lightText;
    OptionalColor intermidiateText;
    OptionalColor affirmation;
    OptionalColor negation;
};

class ThemeManager : public platform::Object {
public:
    static std::shared_ptr<ThemeManager> shared();
    /// The host's theme of the current run; absent until a launch gives one.
    virtual std::shared_ptr<ThemeStyle> themeStyle() const { return themeStyle_; }
    // Replaces the whole style; a null pointer clears it, which is what the reset hook passes.
    virtual void setThemeStyle(std::shared_ptr<ThemeStyle> style) { themeStyle_ = std::move(style); }

private:
    std::shared_ptr<ThemeStyle> themeStyle_;
};

} // namespace vorek
