/*
 * Builds a row of two labels, an arrow and a button, and passes the button's tap to the row's
 * didSelect. The constructor places the views, awakeFromNib() sets the colours and connects the
 * tap, and setup() replaces the texts and the row that the tap will reach.
 */
#include "sdk/address/cells/NextActionTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::NextActionTableViewCell)

namespace vorek {

NextActionTableViewCell::NextActionTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 64));
    auto title = std::make_shared<platform::Label>(platform::Rect(16, 8, 303, 22));
    auto subTitle = std::make_shared<platform::Label>(platform::Rect(16, 34, 303, 20));
    auto arrow = std::make_shared<platform::ImageView>(platform::Rect(335, 20, 24, 24));
    // The button covers 319 to 375 across and 8 to 56 down, which encloses the arrow at 335 to 359
    // and 20 to 44. It is added after the arrow so that it lies on top.
    auto select = std::make_shared<platform::Button>(platform::Rect(319, 8, 56, 48));
    select->accessibilityIdentifier = "next-action";
    contentView()->addSubview(title);
    contentView()->addSubview(subTitle);
    contentView()->addSubview(arrow);
    contentView()->addSubview(select);
    titleLabel = title;
    subTitleLabel = subTitle;
    nextArrowImageView = arrow;
    selectButton_ = select;
}

void NextActionTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setupTheme();
    if (auto select = selectButton_.lock())
        select->addTarget(sharedAs<NextActionTableViewCell>(), &NextActionTableViewCell::selectButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void NextActionTableViewCell::setupTheme() {
    if (auto l = titleLabel.lock()) l->textColor = intermidiateTextColor();
    if (auto l = subTitleLabel.lock()) l->textColor = customDarkTextColor();
}

void NextActionTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<NextActionCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    if (auto l = titleLabel.lock()) l->setText(model->title.value_or(""));
    if (auto l = subTitleLabel.lock()) l->setText(model->subTitle.value_or(""));
}

void NextActionTableViewCell::selectButtonAction(const std::shared_ptr<platform::Object>&) {
    // The local copy keeps the row, and with it the running callback, alive even if the callback
    // makes the cell drop or replace viewModel.
    if (auto model = viewModel; model && model->didSelect) model->didSelect();
}

} // namespace vorek
