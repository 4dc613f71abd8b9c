#pragma once
// The next-action row's cell: title, subtitle and arrow, with a control that runs the row's
// callback. Selecting the table row outside the control runs nothing.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/address/cells/NextActionCellViewModel.hpp"

#include <memory>

namespace vorek {

class NextActionTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    NextActionTableViewCell();

    std::weak_ptr<platform::ImageView> nextArrowImageView;
    std::weak_ptr<platform::Label> titleLabel;
    std::weak_ptr<platform::Label> subTitleLabel;
    std::shared_ptr<NextActionCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void selectButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    void setupTheme();
    std::weak_ptr<platform::Button> selectButton_;
};

} // namespace vorek
