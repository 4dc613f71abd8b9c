#pragma once
// A button: titles, title colours and images per state, enabled and selected; a tap sends
// touch-up-inside to its targets.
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
    /// An attributed title for `state`: its joined text becomes the title and its first run's
    /// colour the title colour.
    void setAttributedTitle(std::optional<AttributedString> title, ControlState state = ControlState::normal) {
        setTitle(title ? std::optional<std::string>(title->string()) : std::nullopt, state);
        if (title && !title->runs.empty() && title->runs.front().foregroundColor)
            setTitleColor(title->runs.front().foregroundColor, state);
        if (title) attributedTitles_[state] = *title;
        else attributedTitles_.erase(state);
    }
    std::optional<AttributedString> attributedTitle(ControlState state = ControlState::normal) const {
        auto it = attributedTitles_.find(state);
        return it == attributedTitles_.end() ? std::nullopt : std::optional<AttributedString>(it->second);
    }
    std::optional<Color> titleColor(ControlState state = ControlState::normal) const;
    void setImage(std::shared_ptr<Image> image, ControlState state = ControlState::normal);
    std::shared_ptr<Image> image(ControlState state = ControlState::normal) const;
    std::shared_ptr<Image> currentImage() const { return image(currentState()); }
    Font titleFont = Font::systemFont(15);

    ControlState currentState() const;

private:
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color> titleColors_;
    std::map<ControlState, std::shared_ptr<Image>> images_;
    std::map<ControlState, AttributedString> attributedTitles_;
};

} // namespace platform
