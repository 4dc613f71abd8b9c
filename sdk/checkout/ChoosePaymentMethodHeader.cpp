/*
 * Shows a section's title on a white band and fades the band when the section is dimmed.
 * createView loads the header and has it set up with the section, awakeFromNib applies the
 * colours, and layoutSubviews places the title from the bottom edge up whenever the size changes.
 */
#include "sdk/checkout/ChoosePaymentMethodHeader.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/checkout/CheckoutConstants.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <algorithm>

PLATFORM_REGISTER_CLASS(vorek::ChoosePaymentMethodHeader)

namespace vorek {

ChoosePaymentMethodHeader::ChoosePaymentMethodHeader() : platform::View(platform::Rect(0, 0, 375, 50)) {
    auto base = std::make_shared<platform::View>(platform::Rect(0, 0, 375, 50));
    auto label = std::make_shared<platform::Label>(platform::Rect(16, 14, 343, 24));
    label->font = platform::Font::boldSystemFont(17);
    base->addSubview(label);
    addSubview(base);
    baseView = base;
    labelHeader = label;
}

std::shared_ptr<platform::View> ChoosePaymentMethodHeader::createView(const std::shared_ptr<SectionViewModel>& viewModel) {
    auto view = createSectionView(rawValue(PaymentMethodsView::choosePaymentMethodHeader), viewModel);
    // A nib that yields some other kind of view counts as a failure, so the caller gets null
    // rather than a view of the wrong class.
    return std::dynamic_pointer_cast<ChoosePaymentMethodHeader>(view) ? view : nullptr;
}

void ChoosePaymentMethodHeader::awakeFromNib() {
    platform::View::awakeFromNib();
    setupTheme();
}

void ChoosePaymentMethodHeader::setupTheme() {
    if (auto base = baseView.lock()) base->setBackgroundColor(platform::Color::white());
    if (auto label = labelHeader.lock()) label->textColor = customDarkTextColor();
}

void ChoosePaymentMethodHeader::setup(const std::shared_ptr<SectionViewModel>& section) {
    viewModel = section;
    if (auto label = labelHeader.lock())
        label->setText(section && section->sectionModel ? section->sectionModel->sectionTitle : std::nullopt);
    // The alpha is written on both paths, so a header set up again with an undimmed section, or
    // with none, returns to full strength.
    if (auto base = baseView.lock()) base->setAlpha(section && section->dimmed.value_or(false) ? 0.2 : 1.0);
}

void ChoosePaymentMethodHeader::layoutSubviews() {
    platform::View::layoutSubviews();
    const double width = bounds().width();
    const double height = bounds().height();
    if (auto base = baseView.lock()) base->setFrame(platform::Rect(0, 0, width, height));
    // At height 50 with 12 under the title, the top is 50 - 12 - 24 = 14, as in the constructor.
    // At height 30 the sum is -6, and the lower limit of 0 keeps the title from starting above the
    // band.
    if (auto label = labelHeader.lock())
        label->setFrame(platform::Rect(16, std::max(0.0, height - bottomConstraintLabelHeader - 24), width - 32, 24));
}

} // namespace vorek
