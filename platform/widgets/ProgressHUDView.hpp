#pragma once
// The view of the progress HUD: a full-window layer that, with a mask, dims the screen and takes
// every touch; without one, lets touches through outside its box.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"

#include <optional>
#include <string>

namespace platform {

class ProgressHUDView : public View {
public:
    void configure(bool masked, std::optional<std::string> status);
    bool isMasked() const { return masked_; }
    const std::optional<std::string>& status() const { return status_; }
    std::shared_ptr<View> hitTest(Point p) override;
    void layoutSubviews() override;

private:
    bool masked_ = false;
    std::optional<std::string> status_;
    std::shared_ptr<View> box_;
    std::shared_ptr<Label> label_;
};

} // namespace platform
