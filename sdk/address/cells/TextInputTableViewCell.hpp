#pragma once
// The one-field input row's cell: a title, a text field and a right button. The field's text
// reaches the row only when editing ends; a picker row's field never keeps the keyboard: a tap
// ends editing and asks the row's picker callback instead.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"

#include <memory>

namespace vorek {

class TextInputTableViewCell : public platform::TableViewCell,
                               public CellConfigurable,
                               public platform::TextFieldDelegate {
public:
    TextInputTableViewCell();

    std::weak_ptr<platform::Label> titleLabel;
    std::weak_ptr<platform::TextField> inputTextField;
    std::weak_ptr<platform::Button> doneButton;
    std::shared_ptr<TextInputCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    /// The right button's tap: the row's right-button callback.
    virtual void doneButtonAction(const std::shared_ptr<platform::Object>& sender);

    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;

private:
    void setupTheme();
};

} // namespace vorek
