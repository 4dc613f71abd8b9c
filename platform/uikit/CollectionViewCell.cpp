/*
 * Keeps a content view stretched over the cell and turns a finished touch into a tap on the cell's
 * item in the enclosing collection.
 */
#include "platform/uikit/CollectionViewCell.hpp"

#include "platform/uikit/CollectionView.hpp"

namespace platform {

CollectionViewCell::CollectionViewCell() : View(Rect(0, 0, 50, 50)), contentView_(std::make_shared<View>(Rect(0, 0, 50, 50))) {}

void CollectionViewCell::layoutSubviews() {
    // Attached here because no shared_ptr owns the cell yet during its constructor.
    if (contentView_->superview().get() != this) addSubview(contentView_);
    contentView_->setFrame(bounds());
}

void CollectionViewCell::touchesEnded(const TouchSet& touches, Event* event) {
    for (auto v = superview(); v; v = v->superview()) {
        auto collection = std::dynamic_pointer_cast<CollectionView>(v);
        if (!collection) continue;
        if (auto ip = collection->indexPathForCell(*this)) {
            collection->tapItem(*ip);
            return;
        }
        // Only the nearest collection is asked; if it does not list this cell, the touch gets the
        // default view handling.
        break;
    }
    View::touchesEnded(touches, event);
}

} // namespace platform
