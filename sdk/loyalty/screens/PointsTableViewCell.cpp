/*
 * Builds the history cell's views in code, styles them once the cell wakes, and fills them from a
 * row each time one is assigned. The constructor hangs the labels and the indicator on one card
 * and keeps only weak references to them, so later code has to lock each one before use. The row
 * then decides between two states: without a transaction the texts are blanked and the indicator
 * spins, with one the indicator stops and the texts are written.
 */
#include "sdk/loyalty/screens/PointsTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/loyalty/screens/HistoryCard.hpp"
#include "sdk/loyalty/screens/PointsTableViewCellViewModel.hpp"

PLATFORM_REGISTER_CLASS(vorek::PointsTableViewCell)

namespace vorek {

PointsTableViewCell::PointsTableViewCell() {
    // The height has to agree with preferredHeight(), which also gives 150. The card keeps margins
    // of 16 and 8 inside it: 375 - 2 * 16 = 343 wide and 150 - 2 * 8 = 134 high.
    setFrame(platform::Rect(0, 0, 375, 150));
    selectionStyle = platform::CellSelectionStyle::none;
    auto card = std::make_shared<DesignableView>(platform::Rect(16, 8, 343, 134));
    auto label = [&card](double x, double y, double w) { return historycard::addLabel(*card, x, y, w); };
    auto reference = label(16, 10, 150);
    reference->accessibilityIdentifier = "points-reference";
    auto status = label(180, 10, 147);
    auto value = label(16, 36, 311);
    auto dateTitle = label(16, 62, 120);
    auto dateValue = label(140, 62, 187);
    auto branchTitle = label(16, 86, 120);
    auto branchValue = label(140, 86, 187);
    auto serviceTitle = label(16, 110, 120);
    auto serviceValue = label(140, 110, 187);
    auto spinner = historycard::addSpinner(*card, 160, 55);
    contentView()->addSubview(card);
    baseView = card;
    referenceNumber = reference;
    redeemedTitleLabel = status;
    redeemedValueLabel = value;
    dateTimeTitleLabel = dateTitle;
    dateTimeValueLabel = dateValue;
    branchNameTitleLabel = branchTitle;
    branchNameValueLabel = branchValue;
    serviceLabel = serviceTitle;
    serviceValueLabel = serviceValue;
    activityIndicator = spinner;
}

void PointsTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    historycard::style(*this, baseView, activityIndicator);
}

void PointsTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<PointsTableViewCellViewModel>(row);
    // A row of another type is ignored, and the cell keeps whatever it showed before.
    if (!model) return;
    auto spinner = activityIndicator.lock();
    if (!model->historyPointsItem) {
        // A reused cell may still hold the texts of an earlier row, so they are blanked before the
        // indicator starts.
        clearAllFields();
        if (spinner) spinner->startAnimating();
        return;
    }
    if (spinner) spinner->stopAnimating();
    const auto set = historycard::setText;
    set(referenceNumber, model->referenceNumber());
    set(redeemedTitleLabel, model->redeemedTitle());
    set(redeemedValueLabel, model->redeemedValue());
    set(dateTimeTitleLabel, model->dateTimeTitle());
    set(dateTimeValueLabel, model->dateTimeValue());
    const auto branch = model->branchNameValue();
    const bool hasBranch = !branch.empty();
    // The flag is written on every filled row, not just when the branch is missing, so that a cell
    // reused after a branchless row shows both labels again.
    for (const auto& weak : {branchNameTitleLabel, branchNameValueLabel})
        if (auto l = weak.lock()) l->setHidden(!hasBranch);
    if (hasBranch) {
        set(branchNameTitleLabel, model->branchNameTitle());
        set(branchNameValueLabel, branch);
    }
    set(serviceLabel, model->serviceNameTitle());
    set(serviceValueLabel, model->serviceNameValue());
}

void PointsTableViewCell::clearAllFields() {
    historycard::clearTexts({referenceNumber, redeemedTitleLabel, redeemedValueLabel, dateTimeTitleLabel,
                             dateTimeValueLabel, branchNameTitleLabel, branchNameValueLabel, serviceLabel,
                             serviceValueLabel});
}

} // namespace vorek
