/*
 * Draws a coloured strip with rounded top corners. The shape is set once on waking, the colour at
 * each setup.
 */
#include "sdk/checkout/cells/RoundedCornerCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::RoundedCornerCell)

namespace vorek {

RoundedCornerCell::RoundedCornerCell() {
    setFrame(platform::Rect(0, 0, 375, 20));
    selectionStyle = platform::CellSelectionStyle::none;
}

void RoundedCornerCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    // The colour sits on the content view, so without clipping its square corners would cover the
    // rounded ones.
    setClipsToBounds(true);
    layer()->cornerRadius = 15;
    layer()->maskedCorners = platform::RectCorner::topLeft | platform::RectCorner::topRight;
}

void RoundedCornerCell::setup(const std::shared_ptr<RowViewModel>& row) {
    if (auto model = std::dynamic_pointer_cast<RoundedCornerCellViewModel>(row))
        contentView()->setBackgroundColor(model->backgroundColor);
}

} // namespace vorek
