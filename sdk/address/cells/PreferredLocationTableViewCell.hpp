#pragma once
// A place suggestion's cell: two labels and a select control over them. Selecting the table row
// itself does nothing; only the control chooses the suggestion.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/address/cells/PreferredLocationCellViewModel.hpp"

#include <memory>

namespace vorek {

class PreferredLocationTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    PreferredLocationTableViewCell();

    std::weak_ptr<platform::Label> labelAddress;
    std::weak_ptr<platform::Label> labelSecondaryAddress;
    std::shared_ptr<PreferredLocationCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void selectAddressButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    std::weak_ptr<platform::Button> selectButton_;
};

} // namespace vorek
