#pragma once
// The point-total cell of the create-voucher screen: title, balance, money value and a short
// explanation on a rounded card.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>

namespace vorek {

class TotalPointsTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    TotalPointsTableViewCell();

    std::weak_ptr<platform::Label> pointsLabel;
    std::weak_ptr<platform::Label> monetaryValueLabel;
    std::weak_ptr<platform::Label> totalPointsDescription;
    std::weak_ptr<platform::Label> totalPointsTitle;
    std::weak_ptr<platform::View> baseView;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    double preferredHeight() override { return 150; }
};

} // namespace vorek
