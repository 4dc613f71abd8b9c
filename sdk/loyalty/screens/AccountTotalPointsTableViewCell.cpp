/*
 * Lays out and drives the point-total card with its create-voucher button. The constructor builds
 * the views, awakeFromNib() rounds the card and connects the button, and setup() binds a row model
 * and fills the texts. A tap goes from the button to the cell, then to the bound model, which runs
 * the screen's callback.
 */
#include "sdk/loyalty/screens/AccountTotalPointsTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/loyalty/screens/TotalPointsCellViewModel.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::AccountTotalPointsTableViewCell)

namespace vorek {

AccountTotalPointsTableViewCell::AccountTotalPointsTableViewCell() {
    // The card is centred in this frame: 16 + 343 + 16 = 375 across and 8 + 184 + 8 = 200 down.
    setFrame(platform::Rect(0, 0, 375, 200));
    selectionStyle = platform::CellSelectionStyle::none;
    auto card = std::make_shared<platform::View>(platform::Rect(16, 8, 343, 184));
    auto title = std::make_shared<platform::Label>(platform::Rect(20, 10, 303, 24));
    // The figures form one line with gaps of 4: points end at 140, the icon spans 144 to 166, the
    // equals sign 170 to 190, and the amount runs from 194 to 323, the title's right edge.
    auto points = std::make_shared<platform::Label>(platform::Rect(20, 40, 120, 30));
    auto icon = std::make_shared<platform::ImageView>(platform::Rect(144, 44, 22, 22));
    auto equals = std::make_shared<platform::Label>(platform::Rect(170, 40, 20, 30));
    equals->setText(std::string("="));
    auto amount = std::make_shared<platform::Label>(platform::Rect(194, 40, 129, 30));
    auto usePoints = std::make_shared<platform::Label>(platform::Rect(20, 78, 303, 44));
    usePoints->numberOfLines = 2;
    auto create = std::make_shared<platform::Button>(platform::Rect(20, 132, 303, 40));
    create->accessibilityIdentifier = "account-points-create-voucher";
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{title, points, icon, equals, amount, usePoints, create})
        card->addSubview(v);
    // The view tree has to hold the card, since the members below are weak and the local pointers
    // end with the constructor.
    contentView()->addSubview(card);
    baseView = card;
    labelPoint = title;
    labelPointTotal = points;
    badge = icon;
    labelEquals = equals;
    labelAmount = amount;
    labelUsePoints = usePoints;
    createVoucherButton = create;
}

void AccountTotalPointsTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    if (auto card = baseView.lock()) card->layer()->cornerRadius = 30;
    // Connected here, not in the constructor, where no shared pointer owns the cell yet and it
    // could not be passed as the target.
    if (auto create = createVoucherButton.lock())
        create->addTarget(sharedAs<AccountTotalPointsTableViewCell>(),
                          &AccountTotalPointsTableViewCell::createVoucherButtonAction,
                          platform::ControlEvent::touchUpInside);
}

void AccountTotalPointsTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    // A row of another type leaves the cell as it was, including any model bound earlier.
    auto model = std::dynamic_pointer_cast<AccountTotalPointsCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    const auto points = model->totalPoints();
    const auto money = model->monetaryValue();
    const auto currency = model->currency();
    if (auto l = labelPoint.lock()) l->setText(Localized::getString("totalPointsTitle"));
    if (auto l = labelUsePoints.lock())
        l->setText(Localized::getString("make_use_of_your_points_in_your_in_store_purchases"));
    if (auto b = createVoucherButton.lock()) b->setTitle(Localized::getString("create_voucher"));
    // Points and money may be absent; the shared formatters take the optionals as they are, which
    // keeps this row's text in line with the create-voucher screen.
    if (auto l = labelPointTotal.lock()) l->setText(TotalPointsCellViewModel::pointsText(points));
    if (auto l = labelAmount.lock()) {
        l->setText(TotalPointsCellViewModel::moneyText(money, currency));
        l->textColor = customDarkTextColor();
    }
}

void AccountTotalPointsTableViewCell::createVoucherButtonAction(const std::shared_ptr<platform::Object>&) {
    // A tap before the first successful setup() has no model and does nothing.
    if (viewModel) viewModel->goToCreateVoucherTapped();
}

} // namespace vorek
