#pragma once
// The address-type row's cell: three radio buttons in a group that keeps one on. Set-up switches
// on the option of the row's type; the customer's tap stores that option's code in the row and
// tells the row's callback.
#include "platform/uikit/TableViewCell.hpp"
#include "platform/widgets/RadioButtonGroup.hpp"
#include "sdk/address/cells/RadioButtonCellViewModel.hpp"

#include <memory>

namespace vorek {

class RadioButtonTableViewCell : public platform::TableViewCell,
                                 public CellConfigurable,
                                 public platform::RadioButtonGroupDelegate {
public:
    RadioButtonTableViewCell();

    std::weak_ptr<platform::RadioButtonGroup> buttonsContainerView;
    std::weak_ptr<platform::RadioButton> buttonOptionA;
    std::weak_ptr<platform::RadioButton> buttonOptionB;
    std::weak_ptr<platform::RadioButton> buttonOptionC;
    std::shared_ptr<RadioButtonCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;

    void didSelectButton(platform::RadioButtonGroup& group, platform::RadioButton& button) override;
    void didDeselectButton(platform::RadioButtonGroup& group, platform::RadioButton& button) override;

private:
    void setupTheme();
    /// Switches on the option of the row's type; with no matching type it leaves the buttons as
    /// they are.
    void updateSelectedAddressType();
};

} // namespace vorek
