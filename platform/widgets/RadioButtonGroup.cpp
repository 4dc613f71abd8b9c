/*
 * Turns the end of a touch into a radio selection. The button looks up its superviews for a group
 * and hands itself over; the group switches its buttons, tells its delegate and lets the button
 * send valueChanged. No selection is stored apart from the buttons' own selected states.
 */
#include "platform/widgets/RadioButtonGroup.hpp"

#include <functional>

namespace platform {

void RadioButton::touchesEnded(const TouchSet& touches, Event* event) {
    if (!isEnabled() || touches.empty()) return;
    auto self = sharedAs<RadioButton>();
    std::shared_ptr<RadioButtonGroup> group;
    // The nearest enclosing group wins when groups are nested.
    for (auto p = superview(); p && !group; p = p->superview()) group = std::dynamic_pointer_cast<RadioButtonGroup>(p);
    if (group) {
        group->tapped(self);
    } else if (!isSelected()) {  // a radio button outside any group turns on alone
        setSelected(true);
        sendActions(ControlEvent::valueChanged);
    }
    Button::touchesEnded(touches, event);
}

std::vector<std::shared_ptr<RadioButton>> RadioButtonGroup::buttons() const {
    std::vector<std::shared_ptr<RadioButton>> out;
    std::function<void(const View&)> walk = [&](const View& v) {
        for (auto& s : v.subviews()) {
            // Added before its own subviews are walked, which gives the tree order.
            if (auto b = std::dynamic_pointer_cast<RadioButton>(s)) out.push_back(b);
            walk(*s);
        }
    };
    walk(*this);
    return out;
}

std::shared_ptr<RadioButton> RadioButtonGroup::selectedButton() const {
    for (auto& b : buttons()) {
        if (b->isSelected()) return b;
    }
    return nullptr;
}

void RadioButtonGroup::select(const std::shared_ptr<RadioButton>& button) {
    // A button from outside the group matches none, so all are turned off, as with null.
    for (auto& b : buttons()) b->setSelected(b == button);
}

void RadioButtonGroup::deselect(const std::shared_ptr<RadioButton>& button) {
    if (button) button->setSelected(false);
}

void RadioButtonGroup::tapped(const std::shared_ptr<RadioButton>& button) {
    if (!button || button->isSelected()) return;
    // Read before select, which turns the previous button off and would leave nothing to report.
    auto previous = selectedButton();
    select(button);
    auto d = delegate();
    if (d && previous) d->didDeselectButton(*this, *previous);
    if (d) d->didSelectButton(*this, *button);
    button->sendActions(ControlEvent::valueChanged);
}

} // namespace platform
