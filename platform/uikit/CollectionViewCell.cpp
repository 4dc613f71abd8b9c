#include "platform/uikit/CollectionViewCell.hpp"

namespace platform {

CollectionViewCell::CollectionViewCell() : View(Rect(0, 0, 50, 50)), contentView_(std::make_shared<View>(Rect(0, 0, 50, 50))) {}

void CollectionViewCell::layoutSubviews() {
    if (contentView_->superview().get() != this) addSubview(contentView_);
    contentView_->setFrame(bounds());
}

} // namespace platform
