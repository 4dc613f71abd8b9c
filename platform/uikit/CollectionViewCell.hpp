#pragma once
// A collection item's view: a content view for the cell's subviews, a selected state and a reuse
// identifier. Cells are made by the collection from a registered nib or class and reused.
#include "platform/uikit/View.hpp"

#include <memory>
#include <string>

namespace platform {

class CollectionViewCell : public View {
public:
    CollectionViewCell();

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    /// The view that holds the cell's content; subclasses add their subviews to it.
    const std::shared_ptr<View>& contentView() const { return contentView_; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    /// Called before the collection hands the cell out again.
    virtual void prepareForReuse() {}

    void layoutSubviews() override;
    /// A touch that ends on the cell outside its controls taps its item.
    void touchesEnded(const TouchSet& touches, Event* event) override;

private:
    template <class> friend class CellReuse;
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    bool selected_ = false;
};

} // namespace platform
