#pragma once
// Responders, touches and the first responder (the control that edits text).
#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <vector>

namespace platform {

class View;
class Window;

/// One finger's touch: where it is in its window and the view it started on.
class Touch {
public:
    Touch(std::shared_ptr<Window> window, std::shared_ptr<View> view, Point locationInWindow)
        : window_(window), view_(view), locationInWindow_(locationInWindow) {}
    /// The location in `view`'s coordinates; in window coordinates when `view` is null.
    Point location(const View* view) const;
    std::shared_ptr<View> view() const { return view_.lock(); }
    std::shared_ptr<Window> window() const { return window_.lock(); }

private:
    std::weak_ptr<Window> window_;
    std::weak_ptr<View> view_;
    Point locationInWindow_;
};

using TouchSet = std::vector<std::shared_ptr<Touch>>;

/// The event that carries a set of touches.
class Event {};

class Responder : public Object {
public:
    /// The responder that gets the events this one passes on.
    virtual std::shared_ptr<Responder> nextResponder() const { return nullptr; }
    virtual void touchesBegan(const TouchSet& touches, Event* event);
    virtual void touchesEnded(const TouchSet& touches, Event* event);

    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    /// The responder that currently edits text, if any.
    static std::shared_ptr<Responder> currentFirstResponder();
};

} // namespace platform
