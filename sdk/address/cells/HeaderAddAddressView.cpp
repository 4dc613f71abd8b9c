/*
 * Builds a tappable section header, colours it from the host's style and shows the section's
 * title. The constructor creates the views and takes the style, `awakeFromNib` applies the colours
 * and connects the button, and `setup` fills in the title. A tap ends in `didSelectHeader`, which
 * the owner supplies.
 */
#include "sdk/address/cells/HeaderAddAddressView.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

PLATFORM_REGISTER_CLASS(vorek::HeaderAddAddressView)

namespace vorek {

// The style is taken once, here, so replacing the one in the shared model later does not recolour
// this header.
HeaderAddAddressView::HeaderAddAddressView()
    : platform::View(platform::Rect(0, 0, 375, 60)), style(SDKInitializeModel::shared()->style) {
    auto base = std::make_shared<platform::View>(platform::Rect(0, 0, 375, 60));
    auto image = std::make_shared<platform::ImageView>(platform::Rect(16, 18, 24, 24));
    auto label = std::make_shared<platform::Label>(platform::Rect(52, 18, 250, 24));
    // Covers the full 375 by 60 header and is added after the image and label, so a tap anywhere
    // on it counts.
    auto button = std::make_shared<platform::Button>(platform::Rect(0, 0, 375, 60));
    button->accessibilityIdentifier = "add-address";
    base->addSubview(image);
    base->addSubview(label);
    base->addSubview(button);
    addSubview(base);
    baseView = base;
    imageViewAddAddress = image;
    labelHeader = label;
    addAddressButton = button;
}

void HeaderAddAddressView::awakeFromNib() {
    platform::View::awakeFromNib();
    setupTheme();
    if (auto button = addAddressButton.lock())
        button->addTarget(sharedAs<HeaderAddAddressView>(), &HeaderAddAddressView::addAddressButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void HeaderAddAddressView::setupTheme() {
    if (auto base = baseView.lock()) base->setBackgroundColor(platform::Color::white());
    // Without a style or a primary colour, the label keeps the colour it already has.
    if (auto label = labelHeader.lock(); label && style)
        if (auto colour = style->primaryColor()) label->textColor = *colour;
}

void HeaderAddAddressView::setup(const std::shared_ptr<SectionViewModel>& section) {
    viewModel = section;
    // A missing section, model or title gives an empty string, which clears the text of an earlier
    // section.
    std::string title = section && section->sectionModel ? section->sectionModel->sectionTitle.value_or("") : "";
    if (auto label = labelHeader.lock())
        label->setAttributedText(platform::AttributedString(title, {.underline = platform::UnderlineStyle::single}));
}

void HeaderAddAddressView::addAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    // Taps before the owner has set a callback do nothing.
    if (didSelectHeader) didSelectHeader();
}

} // namespace vorek
