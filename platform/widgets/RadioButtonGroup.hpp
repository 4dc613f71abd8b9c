#pragma once
// Radio buttons: a container view groups the radio buttons inside it (at any depth, in tree
// order) and keeps at most one of them on. A person's tap on a button that is off turns it on and
// the others off, and the group tells its delegate of the deselection, then the selection. A
// switch made from code is not reported. A tap on the button that is on changes nothing.
#include "platform/uikit/Button.hpp"

#include <memory>
#include <vector>

namespace platform {

class RadioButtonGroup;

/// A titled button with an on state (its selected state).
class RadioButton : public Button {
public:
    using Button::Button;
    bool isOn() const { return isSelected(); }
    void touchesEnded(const TouchSet& touches, Event* event) override;
};

class RadioButtonGroupDelegate {
public:
    virtual ~RadioButtonGroupDelegate() = default;
    virtual void didSelectButton(RadioButtonGroup&, RadioButton& button) { (void)button; }
    virtual void didDeselectButton(RadioButtonGroup&, RadioButton& button) { (void)button; }
};

class RadioButtonGroup : public View {
public:
    using View::View;

    std::shared_ptr<RadioButtonGroupDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<RadioButtonGroupDelegate> d) { delegate_ = std::move(d); }

    /// The radio buttons inside the group, in tree order.
    std::vector<std::shared_ptr<RadioButton>> buttons() const;
    /// The button that is on, if any.
    std::shared_ptr<RadioButton> selectedButton() const;
    /// Turns `button` on and the others off (null turns all off); nothing is reported.
    void select(const std::shared_ptr<RadioButton>& button);
    /// Turns `button` off; nothing is reported.
    void deselect(const std::shared_ptr<RadioButton>& button);

private:
    friend class RadioButton;
    void tapped(const std::shared_ptr<RadioButton>& button);
    std::weak_ptr<RadioButtonGroupDelegate> delegate_;
};

} // namespace platform
