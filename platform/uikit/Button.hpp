#pragma once
// A button: titles (plain or attributed), title colours, images and background images per state,
// enabled and selected; a tap sends touch-up-inside to its targets. A state without a value of its
// own shows the normal state's.
#include "platform/uikit/AttributedString.hpp"
#include "platform/uikit/Control.hpp"
#include "platform/uikit/Font.hpp"
#include "platform/uikit/Image.hpp"

#include <map>
#include <optional>
#include <string>

namespace platform {

enum class ControlState { normal, highlighted, disabled, selected };

class Button : public Control {
public:
    using Control::Control;

    /// Sets (or, with nullopt, clears) the title of `state`.
    void setTitle(std::optional<std::string> title, ControlState state = ControlState::normal);
    /// The title of `state`, falling back to the normal title.
    std::optional<std::string> title(ControlState state = ControlState::normal) const;
    /// The title shown now (by the current state).
    std::optional<std::string> currentTitle() const { return title(currentState()); }
    void setTitleColor(std::optional<Color> color, ControlState state = ControlState::normal);
    std::optional<Color> titleColor(ControlState state = ControlState::normal) const;
    void setImage(std::shared_ptr<Image> image, ControlState state = ControlState::normal);
    std::shared_ptr<Image> image(ControlState state = ControlState::normal) const;
    std::shared_ptr<Image> currentImage() const { return image(currentState()); }
    void setBackgroundImage(std::shared_ptr<Image> image, ControlState state = ControlState::normal);
    std::shared_ptr<Image> backgroundImage(ControlState state = ControlState::normal) const;
    std::shared_ptr<Image> currentBackgroundImage() const { return backgroundImage(currentState()); }
    /// Sets (or clears) the attributed title of `state`; where one is set it is shown instead of the plain title.
    void setAttributedTitle(std::optional<AttributedString> title, ControlState state = ControlState::normal);
    std::optional<AttributedString> attributedTitle(ControlState state = ControlState::normal) const;
    /// The text shown now: the current state's attributed title, else its plain title.
    std::optional<std::string> shownTitle() const;
    Font titleFont = Font::systemFont(15);
    /// The colour of the button's image and of a title without a colour of its own.
    std::optional<Color> tintColor;
    /// Whether the image darkens while the button is pressed.
    bool adjustsImageWhenHighlighted = true;

    ControlState currentState() const;

private:
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color> titleColors_;
    std::map<ControlState, std::shared_ptr<Image>> images_;
    std::map<ControlState, std::shared_ptr<Image>> backgroundImages_;
    std::map<ControlState, AttributedString> attributedTitles_;
};

} // namespace platform
