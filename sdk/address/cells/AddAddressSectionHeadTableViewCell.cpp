/*
 * Creates the section-head cell's views once and refits them for each row it is given. setup sets
 * the text, the title's position and the divider's visibility every time, so a reused cell keeps
 * nothing from its previous row.
 */
#include "sdk/address/cells/AddAddressSectionHeadTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::AddAddressSectionHeadTableViewCell)

namespace vorek {

AddAddressSectionHeadTableViewCell::AddAddressSectionHeadTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 100));
    selectionStyle = platform::CellSelectionStyle::none;
    auto base = std::make_shared<platform::View>(platform::Rect(0, 0, 375, 100));
    auto line = std::make_shared<platform::View>(platform::Rect(16, 30, 343, 1));
    line->setBackgroundColor(platform::Color::white());
    line->setHidden(true);
    auto title = std::make_shared<platform::Label>(platform::Rect(16, plainTitleTop, 343, 24));
    title->textColor = platform::Color::white();
    base->addSubview(line);
    base->addSubview(title);
    contentView()->addSubview(base);
    baseView = base;
    divider = line;
    labelHeader = title;
}

void AddAddressSectionHeadTableViewCell::setLabelHeaderTopConstraint(double top) {
    // Stored even if the label is gone, so labelHeaderTopConstraint() reports the last value set.
    labelHeaderTop_ = top;
    if (auto title = labelHeader.lock()) {
        auto frame = title->frame();
        frame.origin.y = top;
        title->setFrame(frame);
    }
}

void AddAddressSectionHeadTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    // A row of another type leaves the cell unchanged.
    auto model = std::dynamic_pointer_cast<AddAddressSectionHeadCellViewModel>(row);
    if (!model) return;
    if (auto title = labelHeader.lock()) title->setText(model->labelTitle);
    // The line lies at y 30. A plain title spans 16 to 40 and would cross it, so the divider is
    // hidden there; a divided title starts at 60, below the line.
    setLabelHeaderTopConstraint(model->hasDivider ? dividedTitleTop : plainTitleTop);
    if (auto line = divider.lock()) line->setHidden(!model->hasDivider);
}

} // namespace vorek
