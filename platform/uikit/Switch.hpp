#pragma once
// An on/off switch; a tap flips it and sends value-changed.
#include "platform/uikit/Control.hpp"

namespace platform {

class Switch : public Control {
public:
    using Control::Control;
    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false) {
        (void)animated;
        on_ = on;
    }
    void touchesEnded(const TouchSet& touches, Event*) override {
        if (!isEnabled() || touches.empty()) return;
        on_ = !on_;
        sendActions(ControlEvent::valueChanged);
    }
    std::optional<Color> onTintColor;

private:
    bool on_ = false;
};

} // namespace platform
