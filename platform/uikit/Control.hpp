#pragma once
// Controls: enabled and selected states, and target-action pairs per event.
#include "platform/uikit/View.hpp"

#include <functional>
#include <vector>

namespace platform {

enum class ControlEvent { touchUpInside, valueChanged, editingDidBegin, editingChanged, editingDidEnd, editingDidEndOnExit };

class Control : public View {
public:
    using Action = std::function<void(const std::shared_ptr<Object>& sender)>;
    using View::View;

    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

    /// Adds an action run (in the order added) when `event` happens.
    void addAction(ControlEvent event, Action action) { actions_.push_back({event, std::move(action)}); }
    /// Adds `method` of `target` as the action for `event`; the target is held weakly.
    template <class T>
    void addTarget(const std::shared_ptr<T>& target, void (T::*method)(const std::shared_ptr<Object>&), ControlEvent event) {
        std::weak_ptr<T> weak = target;
        addAction(event, [weak, method](const std::shared_ptr<Object>& sender) {
            if (auto t = weak.lock()) ((*t).*method)(sender);
        });
    }
    void removeAllActions() { actions_.clear(); }
    bool hasActions(ControlEvent event) const;
    /// Runs the actions of `event`, with this control as the sender.
    void sendActions(ControlEvent event);

    /// A tap that ends inside an enabled control is a touch-up-inside.
    void touchesEnded(const TouchSet& touches, Event* event) override;

private:
    bool enabled_ = true;
    bool selected_ = false;
    std::vector<std::pair<ControlEvent, Action>> actions_;
};

} // namespace platform
