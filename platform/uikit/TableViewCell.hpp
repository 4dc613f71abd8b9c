#pragma once
// A table row's view. Cells are made by the table from a registered nib or class and reused
// under their reuse identifier.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/View.hpp"

namespace platform {

enum class CellSelectionStyle { none, defaultStyle };
enum class CellAccessoryType { none, disclosureIndicator, checkmark };

class TableViewCell : public View {
public:
    TableViewCell();

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    /// The view that holds the cell's content; subclasses add their subviews to it.
    const std::shared_ptr<View>& contentView() const { return contentView_; }
    /// A plain title label (made on first use), for cells without a layout of their own.
    std::shared_ptr<Label> textLabel();
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false) {
        (void)animated;
        selected_ = selected;
    }
    /// Called before the table hands the cell out again.
    virtual void prepareForReuse() {}
    /// The height the cell asks for when the table sizes rows by their content (its frame height by default).
    virtual double preferredHeight() { return frame().height(); }

    CellSelectionStyle selectionStyle = CellSelectionStyle::defaultStyle;
    CellAccessoryType accessoryType = CellAccessoryType::none;

    void layoutSubviews() override;
    /// A touch that ends on the cell outside its controls selects its row, as a tap on the row does.
    void touchesEnded(const TouchSet& touches, Event* event) override;

private:
    template <class> friend class CellReuse;
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    bool selected_ = false;
};

} // namespace platform
