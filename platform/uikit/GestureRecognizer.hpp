#pragma once
// Gesture recognisers: a tap recogniser attached to a view, and the navigation controller's
// interactive pop gesture. A delegate may refuse that a gesture begins.
#include "platform/uikit/Object.hpp"

#include <functional>
#include <memory>

namespace platform {

class GestureRecognizer;
class View;

class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    /// Whether `recognizer` may begin; the default lets it.
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
        (void)recognizer;
        return true;
    }
};

class GestureRecognizer : public Object {
public:
    using Action = std::function<void(GestureRecognizer&)>;
    GestureRecognizer() = default;
    explicit GestureRecognizer(Action action) : action_(std::move(action)) {}

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    std::shared_ptr<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<GestureRecognizerDelegate> delegate) { delegate_ = std::move(delegate); }
    bool hasDelegate() const { return !delegate_.expired(); }
    void setAction(Action action) { action_ = std::move(action); }
    /// The view the recogniser is attached to.
    std::shared_ptr<View> view() const { return view_.lock(); }

    /// Runs the gesture as the person would: when enabled and the delegate agrees, the action runs.
    /// Returns whether it ran.
    bool recognize();

private:
    friend class View;
    bool enabled_ = true;
    std::weak_ptr<GestureRecognizerDelegate> delegate_;
    std::weak_ptr<View> view_;
    Action action_;
};

/// A one-finger tap.
class TapGestureRecognizer : public GestureRecognizer {
public:
    using GestureRecognizer::GestureRecognizer;
};

} // namespace platform
