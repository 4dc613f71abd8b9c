/*
 * Draws a white box with a status label over an optional dark backdrop and decides which touches
 * it keeps. configure builds the box on its first call and must come before layout, which uses it.
 */
#include "platform/widgets/ProgressHUDView.hpp"

namespace platform {

void ProgressHUDView::configure(bool masked, std::optional<std::string> status) {
    masked_ = masked;
    status_ = std::move(status);
    accessibilityIdentifier = "progress-hud";
    setBackgroundColor(masked ? std::optional<Color>(Color::black().withAlphaComponent(0.5)) : std::nullopt);
    if (!box_) {
        box_ = std::make_shared<View>(Rect(0, 0, 100, 100));
        box_->setBackgroundColor(Color::white());
        box_->layer()->cornerRadius = 14;
        label_ = std::make_shared<Label>(Rect(8, 70, 84, 22));
        label_->textAlignment = TextAlignment::center;
        box_->addSubview(label_);
        addSubview(box_);
    }
    label_->setText(status_);
    setNeedsLayout();
}

void ProgressHUDView::layoutSubviews() {
    Rect b = bounds();
    // A view of 320 by 480 puts the box at (110, 190).
    box_->setFrame(Rect((b.width() - 100) / 2, (b.height() - 100) / 2, 100, 100));
}

std::shared_ptr<View> ProgressHUDView::hitTest(Point p) {
    auto hit = View::hitTest(p);
    if (masked_ || !hit) return hit;
    // Unmasked, a hit on the backdrop itself counts as none; hits inside the box stay.
    return hit.get() == this ? nullptr : hit;
}

} // namespace platform
