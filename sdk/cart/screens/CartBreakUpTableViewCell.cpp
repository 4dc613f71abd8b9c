/*
 * Shows a title and a formatted amount in a table row, and a title in a section header. The row's
 * view model holds the raw price and formats it on request, and the cell copies title, text, font
 * and colours from it in setup. Both views build their labels once in the constructor and fill
 * them on each setup call.
 */
#include "sdk/cart/screens/CartBreakUpTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <cstdio>

PLATFORM_REGISTER_CLASS(vorek::CartBreakUpTableViewCell)
PLATFORM_REGISTER_CLASS(vorek::CartSectionHeader)

namespace vorek {

// A price of 12.5 with no configured currency reads "12.50 EGP". The currency is looked up on each
// call, so a later configuration change shows at the next setup.
std::string CartBreakUpCellViewModel::priceText() const {
    const auto currency = VorekSDKConfigurationManager::shared()->currency.value_or(Currency::egp);
    char text[96];
    // snprintf bounds the text to the buffer and ends it with a null, so an extremely large price
    // is cut short instead of overrunning.
    std::snprintf(text, sizeof text, "%.2f %s", price, currency.c_str());
    return text;
}

// The vorek:: qualifier is needed because this member's own name hides the free function template
// inside the class.
std::string CartBreakUpCellViewModel::cellIdentifier() const { return vorek::cellIdentifier<CartBreakUpTableViewCell>(); }

std::string CartBreakUpCellViewModel::rowDescription() const {
    return "title=\"" + title + "\" price=\"" + priceText() + "\"" + (isBold ? " bold=true" : "");
}

CartBreakUpTableViewCell::CartBreakUpTableViewCell() {
    selectionStyle = platform::CellSelectionStyle::none;
    setFrame(platform::Rect(0, 0, 375, 36));
    auto title = std::make_shared<platform::Label>(platform::Rect(16, 6, 200, 24));
    auto price = std::make_shared<platform::Label>(platform::Rect(220, 6, 140, 24));
    price->textAlignment = platform::TextAlignment::right;
    // The content view takes ownership of the labels; the members keep only weak references, which
    // setup must lock.
    contentView()->addSubview(title);
    contentView()->addSubview(price);
    titleLabel = title;
    priceLabel = price;
}

void CartBreakUpTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto line = std::dynamic_pointer_cast<CartBreakUpCellViewModel>(row);
    // A row of another type leaves the cell as it was.
    if (!line) return;
    const auto font = line->isBold ? platform::Font::boldSystemFont(15) : platform::Font::systemFont(15);
    if (auto l = titleLabel.lock()) {
        l->setText(line->title);
        // The font is set for plain rows too, so a reused cell does not stay bold after showing a
        // total.
        l->font = font;
        l->textColor = customDarkTextColor();
    }
    if (auto l = priceLabel.lock()) {
        l->setText(line->priceText());
        l->font = font;
        l->textColor = customDarkTextColor();
    }
    contentView()->setBackgroundColor(line->backgroundColor);
}

// The header height of 50, less the label's top of 16 and its height of 24, leaves the 10 points
// below the title; these three numbers must change together.
CartSectionHeader::CartSectionHeader() {
    setFrame(platform::Rect(0, 0, 375, 50));
    // The title sits 10 points above the header's bottom edge.
    auto title = std::make_shared<platform::Label>(platform::Rect(16, 16, 343, 24));
    title->font = platform::Font::boldSystemFont(17);
    addSubview(title);
    titleLabel = title;
}

void CartSectionHeader::setup(const std::shared_ptr<SectionViewModel>& viewModel) {
    auto label = titleLabel.lock();
    if (!label || !viewModel) return;
    label->textColor = customDarkTextColor();
    label->setText(viewModel->sectionModel ? viewModel->sectionModel->sectionTitle : std::nullopt);
}

} // namespace vorek
