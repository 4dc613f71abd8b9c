/*
 * Keeps a row's content view and title filling the cell, and turns a touch that ends on the cell
 * into a tap on its row. The content view exists from construction but joins the cell's subviews
 * only in layout.
 */
#include "platform/uikit/TableViewCell.hpp"

#include "platform/uikit/TableView.hpp"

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

void TableViewCell::touchesEnded(const TouchSet& touches, Event* event) {
    for (auto v = superview(); v; v = v->superview()) {
        auto table = std::dynamic_pointer_cast<TableView>(v);
        if (!table) continue;
        if (auto ip = table->indexPathForCell(*this)) {
            table->tapRow(*ip);
            return;
        }
        // Only the nearest enclosing table is asked; when it does not list this cell, the touch
        // takes the ordinary view path.
        break;
    }
    View::touchesEnded(touches, event);
}

} // namespace platform
