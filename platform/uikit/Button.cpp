/*
 * Stores each kind of title, colour and image in its own map from control state to value. Setting
 * an absent value erases the entry, so a lookup that misses its state goes on to the normal entry
 * and then to nothing. The current state is worked out on each call from the enabled and selected
 * flags, so the shown values follow those flags with nothing to refresh here.
 */
#include "platform/uikit/Button.hpp"

namespace platform {

void Button::setTitle(std::optional<std::string> title, ControlState state) {
    if (title) titles_[state] = *title;
    else titles_.erase(state);
}

std::optional<std::string> Button::title(ControlState state) const {
    if (auto it = titles_.find(state); it != titles_.end()) return it->second;
    if (auto it = titles_.find(ControlState::normal); it != titles_.end()) return it->second;
    return std::nullopt;
}

void Button::setTitleColor(std::optional<Color> color, ControlState state) {
    if (color) titleColors_[state] = *color;
    else titleColors_.erase(state);
}

std::optional<Color> Button::titleColor(ControlState state) const {
    if (auto it = titleColors_.find(state); it != titleColors_.end()) return it->second;
    if (auto it = titleColors_.find(ControlState::normal); it != titleColors_.end()) return it->second;
    return std::nullopt;
}

void Button::setImage(std::shared_ptr<Image> image, ControlState state) {
    if (image) images_[state] = std::move(image);
    else images_.erase(state);
}

std::shared_ptr<Image> Button::image(ControlState state) const {
    if (auto it = images_.find(state); it != images_.end()) return it->second;
    if (auto it = images_.find(ControlState::normal); it != images_.end()) return it->second;
    return nullptr;
}

namespace {
// The two-step lookup for any of the maps: the state's own entry, then the normal one.
template <class Map>
auto stateValue(const Map& values, ControlState state) -> std::optional<typename Map::mapped_type> {
    if (auto it = values.find(state); it != values.end()) return it->second;
    if (auto it = values.find(ControlState::normal); it != values.end()) return it->second;
    return std::nullopt;
}
} // namespace

void Button::setBackgroundImage(std::shared_ptr<Image> image, ControlState state) {
    if (image) backgroundImages_[state] = std::move(image);
    else backgroundImages_.erase(state);
}

std::shared_ptr<Image> Button::backgroundImage(ControlState state) const {
    // A miss becomes null, which cannot be confused with a stored value because the setter erases
    // on null.
    return stateValue(backgroundImages_, state).value_or(nullptr);
}

void Button::setAttributedTitle(std::optional<AttributedString> title, ControlState state) {
    if (title) attributedTitles_[state] = std::move(*title);
    else attributedTitles_.erase(state);
}

std::optional<AttributedString> Button::attributedTitle(ControlState state) const {
    return stateValue(attributedTitles_, state);
}

std::optional<std::string> Button::shownTitle() const {
    // The attributed lookup has already fallen back to the normal state, so it can win over a
    // plain title set for the current state. With attributed "A" for normal and plain "B" for
    // selected, a selected button shows "A".
    if (auto attributed = attributedTitle(currentState())) return attributed->string();
    return currentTitle();
}

ControlState Button::currentState() const {
    // Disabled is tested first, so a button both disabled and selected uses the disabled values,
    // then the normal ones, never the selected ones.
    if (!isEnabled()) return ControlState::disabled;
    if (isSelected()) return ControlState::selected;
    return ControlState::normal;
}

} // namespace platform
