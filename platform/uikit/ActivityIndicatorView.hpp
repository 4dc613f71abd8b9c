#pragma once
// An activity indicator: spins while animating; hidden while stopped unless told otherwise.
#include "platform/uikit/View.hpp"

namespace platform {

enum class ActivityIndicatorStyle { medium, large, gray, white };

class ActivityIndicatorView : public View {
public:
    explicit ActivityIndicatorView(ActivityIndicatorStyle style = ActivityIndicatorStyle::medium);

    ActivityIndicatorStyle style;
    std::optional<Color> color;
    /// Whether the indicator hides itself while stopped (it does unless turned off).
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }

private:
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
};

} // namespace platform
