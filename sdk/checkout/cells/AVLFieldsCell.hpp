#pragma once
// The AVL row's cell: amount (tag 1), sender name (tag 2) and purpose (tag 3). Each field reports
// its text when its editing ends; touching the purpose field asks for the purpose list instead of
// bringing up a keyboard.
#include "platform/uikit/TableViewCell.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/checkout/cells/AVLFieldsCellViewModel.hpp"

#include <memory>

namespace vorek {

class AVLFieldsCell : public platform::TableViewCell, public CellConfigurable, public platform::TextFieldDelegate {
public:
    /// Shown, and reported once, until the customer picks a purpose.
    static inline const std::string defaultTransactionPurpose = "Fund my own wallet";

    AVLFieldsCell();

    std::shared_ptr<AVLFieldsCellViewModel> viewModel;
    std::weak_ptr<platform::TextField> amountTextField;
    std::weak_ptr<platform::TextField> transactionPurposeField;
    std::weak_ptr<platform::TextField> nameTextField;

    /// Ends the editing of the field that sent it (its return key).
    virtual void done(const std::shared_ptr<platform::Object>& sender);
    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;

    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
};

} // namespace vorek
