/*
 * Builds the card's view tree in code and fills it from a row model. The constructor creates the
 * views and keeps weak references to them, awakeFromNib gives the title and description their
 * first texts and rounds the card, and setup replaces the texts for the row being shown.
 */
#include "sdk/loyalty/screens/TotalPointsTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/loyalty/screens/TotalPointsCellViewModel.hpp"

PLATFORM_REGISTER_CLASS(vorek::TotalPointsTableViewCell)

namespace vorek {

TotalPointsTableViewCell::TotalPointsTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 150));
    selectionStyle = platform::CellSelectionStyle::none;
    auto card = std::make_shared<platform::View>(platform::Rect(16, 8, 343, 134));
    auto title = std::make_shared<platform::Label>(platform::Rect(20, 10, 303, 24));
    auto points = std::make_shared<platform::Label>(platform::Rect(20, 40, 140, 30));
    points->accessibilityIdentifier = "total-points";
    auto money = std::make_shared<platform::Label>(platform::Rect(170, 40, 153, 30));
    money->accessibilityIdentifier = "total-points-money";
    auto description = std::make_shared<platform::Label>(platform::Rect(20, 78, 303, 44));
    description->numberOfLines = 2;
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{title, points, money, description})
        card->addSubview(v);
    contentView()->addSubview(card);
    // These members are weak, so the card must already be in the content view, and the labels in
    // the card, before the local pointers go out of scope.
    baseView = card;
    totalPointsTitle = title;
    pointsLabel = points;
    monetaryValueLabel = money;
    totalPointsDescription = description;
}

void TotalPointsTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    if (auto l = totalPointsDescription.lock())
        l->setText(Localized::getString("make_use_of_your_points_in_your_in_store_purchases"));
    if (auto l = totalPointsTitle.lock()) l->setText(Localized::getString("totalPointsTitle"));
    if (auto card = baseView.lock()) card->layer()->cornerRadius = 30;
}

void TotalPointsTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<TotalPointsCellViewModel>(row);
    // A row of another type leaves the texts already on the card untouched.
    if (!model) return;
    if (auto l = totalPointsDescription.lock()) l->setText(model->totalPointsDescription());
    if (auto l = totalPointsTitle.lock()) l->setText(model->totalPointsTitle());
    // Absent figures still produce text: no balance gives "0", and no money value with no
    // configured currency gives "0 EGP".
    if (auto l = pointsLabel.lock()) l->setText(TotalPointsCellViewModel::pointsText(model->totalPoints()));
    if (auto l = monetaryValueLabel.lock())
        l->setText(TotalPointsCellViewModel::moneyText(model->monetaryValue(), model->currency()));
}

} // namespace vorek
