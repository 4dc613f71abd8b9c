/*
 * Stores actions per event and runs the matching ones, with a touch released inside the bounds as
 * one trigger.
 */
#include "platform/uikit/Control.hpp"

namespace platform {

bool Control::hasActions(ControlEvent event) const {
    for (auto& a : actions_) {
        if (a.first == event) return true;
    }
    return false;
}

void Control::sendActions(ControlEvent event) {
    auto self = weak_from_this().lock();
    // Iterating over a copy lets an action add or remove actions; the change applies from the next
    // send.
    auto actions = actions_;
    for (auto& a : actions) {
        if (a.first == event && a.second) a.second(self);
    }
}

void Control::touchesEnded(const TouchSet& touches, Event*) {
    if (!isEnabled() || touches.empty()) return;
    if (bounds().contains(touches.front()->location(this))) sendActions(ControlEvent::touchUpInside);
}

} // namespace platform
