#include "platform/uikit/TableViewCell.hpp"

namespace platform {

TableViewCell::TableViewCell() : View(Rect(0, 0, 320, 44)), contentView_(std::make_shared<View>(Rect(0, 0, 320, 44))) {}

std::shared_ptr<Label> TableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<Label>(Rect(16, 0, frame().width() - 32, frame().height()));
        contentView_->addSubview(textLabel_);
    }
    return textLabel_;
}

void TableViewCell::layoutSubviews() {
    if (contentView_->superview().get() != this) addSubview(contentView_);
    contentView_->setFrame(bounds());
    if (textLabel_) textLabel_->setFrame(Rect(16, 0, bounds().width() - 32, bounds().height()));
}

} // namespace platform
