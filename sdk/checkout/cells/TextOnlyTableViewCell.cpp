/*
 * Shows one text row in a label that wraps over as many lines as it needs. The label sits in a
 * base view inside the content view, and setup reaches it through a weak reference.
 */
#include "sdk/checkout/cells/TextOnlyTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::TextOnlyTableViewCell)

namespace vorek {

TextOnlyTableViewCell::TextOnlyTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 60));
    auto base = std::make_shared<platform::View>(platform::Rect(0, 0, 375, 60));
    auto label = std::make_shared<platform::Label>(platform::Rect(16, 8, 343, 44));
    label->numberOfLines = 0;
    base->addSubview(label);
    contentView()->addSubview(base);
    baseView = base;
    titleLabel = label;
}

void TextOnlyTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<TextOnlyCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    auto label = titleLabel.lock();
    if (!label) return;
    label->setText(model->title);
    label->textColor = model->titleColor;
    label->textAlignment = model->textAlignment;
    // Must come after the plain title: set in the other order, the plain text would replace the
    // attributed one.
    if (model->attributedTitle) label->setAttributedText(model->attributedTitle);
}

} // namespace vorek
