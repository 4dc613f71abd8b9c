#pragma once
// The form's section-head cell: a title, and a divider above it for rows that ask for one, which
// then puts the title 60 points down. A row without a divider shows the cell as it is first made
// (divider hidden, the title at its first spacing), also when the cell showed a divider before.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/address/cells/AddAddressSectionHeadCellViewModel.hpp"

#include <memory>

namespace vorek {

class AddAddressSectionHeadTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    /// The title's top spacing of a cell without a divider.
    static constexpr double plainTitleTop = 16.0;
    /// The title's top spacing under a divider.
    static constexpr double dividedTitleTop = 60.0;

    AddAddressSectionHeadTableViewCell();

    std::weak_ptr<platform::View> divider;
    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Label> labelHeader;

    /// The title's top spacing.
    double labelHeaderTopConstraint() const { return labelHeaderTop_; }
    void setLabelHeaderTopConstraint(double top);

    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;

private:
    double labelHeaderTop_ = plainTitleTop;
};

} // namespace vorek
