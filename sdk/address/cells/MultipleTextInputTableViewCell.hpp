#pragma once
// The building, floor and apartment row's cell: three titled fields that each write their text
// into the row when they end editing, leaving the other two values as they are.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/address/cells/MultipleTextInputCellViewModel.hpp"

#include <memory>

namespace vorek {

class MultipleTextInputTableViewCell : public platform::TableViewCell,
                                       public CellConfigurable,
                                       public platform::TextFieldDelegate {
public:
    MultipleTextInputTableViewCell();

    std::weak_ptr<platform::Label> titleBuilding;
    std::weak_ptr<platform::TextField> inputTextFieldBuilding;
    std::weak_ptr<platform::Label> titleFloor;
    std::weak_ptr<platform::TextField> inputTextFieldFloor;
    std::weak_ptr<platform::Label> titleApartment;
    std::weak_ptr<platform::TextField> inputTextFieldApartment;
    std::shared_ptr<MultipleTextInputCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;

    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;

private:
    void setupTheme();
};

} // namespace vorek
