#pragma once
// The points-history cell: a card with the transaction's reference, status, points and value,
// date and branch; a placeholder (blank texts, a spinning indicator) until its entry arrives.
#include "platform/uikit/ActivityIndicatorView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/ui_base/DesignableView.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>

namespace vorek {

class PointsTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    PointsTableViewCell();

    std::weak_ptr<platform::ActivityIndicatorView> activityIndicator;
    std::weak_ptr<platform::Label> referenceNumber;
    std::weak_ptr<platform::Label> redeemedTitleLabel;
    std::weak_ptr<platform::Label> dateTimeTitleLabel;
    std::weak_ptr<platform::Label> branchNameTitleLabel;
    std::weak_ptr<platform::Label> serviceLabel;
    std::weak_ptr<platform::Label> redeemedValueLabel;
    std::weak_ptr<platform::Label> dateTimeValueLabel;
    std::weak_ptr<DesignableView> baseView;
    std::weak_ptr<platform::Label> branchNameValueLabel;
    std::weak_ptr<platform::Label> serviceValueLabel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    double preferredHeight() override { return 150; }

private:
    void clearAllFields();
};

} // namespace vorek
