/*
 * Draws a section's title on a white band and registers the two concrete headers that tables load
 * by class name. The constructor builds the band and the label, waking applies the colors, and
 * setup() takes the title from the section. Each layout pass then stretches the band over the
 * header and places the title up from the bottom edge.
 */
#include "sdk/loyalty/screens/TitledBandHeader.hpp"

#include "sdk/loyalty/screens/TotalPointsHeader.hpp"
#include "sdk/loyalty/screens/VoucherValuesHeader.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <algorithm>

PLATFORM_REGISTER_CLASS(vorek::TotalPointsHeader)
PLATFORM_REGISTER_CLASS(vorek::VoucherValuesHeader)

namespace vorek {

TitledBandHeader::TitledBandHeader() : platform::View(platform::Rect(0, 0, 375, 60)) {
    auto base = std::make_shared<platform::View>(platform::Rect(0, 0, 375, 60));
    auto label = std::make_shared<platform::Label>(platform::Rect(16, 20, 343, 24));
    label->font = platform::Font::boldSystemFont(17);
    base->addSubview(label);
    addSubview(base);
    baseView = base;
    labelHeader = label;
}

void TitledBandHeader::awakeFromNib() {
    platform::View::awakeFromNib();
    setupTheme();
}

void TitledBandHeader::setupTheme() {
    if (auto base = baseView.lock()) base->setBackgroundColor(platform::Color::white());
    if (auto label = labelHeader.lock()) label->textColor = customDarkTextColor();
}

void TitledBandHeader::setup(const std::shared_ptr<SectionViewModel>& section) {
    viewModel = section;
    // A null section, or one without a section model, unsets the text, so a reused header does not
    // keep an earlier title.
    if (auto label = labelHeader.lock())
        label->setText(section && section->sectionModel ? section->sectionModel->sectionTitle : std::nullopt);
}

void TitledBandHeader::layoutSubviews() {
    platform::View::layoutSubviews();
    const double width = bounds().width();
    const double height = bounds().height();
    if (auto base = baseView.lock()) base->setFrame(platform::Rect(0, 0, width, height));
    // The title is 24 high and sits bottomConstraintLabelHeader above the lower edge: a height of
    // 60 gives 60 - 16 - 24 = 20, the constructor's position. In a header of 30 the result would
    // be -10, and the clamp holds the title at the top edge.
    if (auto label = labelHeader.lock())
        label->setFrame(platform::Rect(16, std::max(0.0, height - bottomConstraintLabelHeader - 24), width - 32, 24));
}

} // namespace vorek
