/*
 * Lays out the three AVL input fields and passes what they hold to the row's view model. The
 * constructor creates the fields, awakeFromNib makes the cell their delegate, and setup attaches
 * the model; until then, edits are reported to no one. The field tags tell the delegate methods
 * which callback to use, and callbacks that are not set are skipped.
 */
#include "sdk/checkout/cells/AVLFieldsCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/checkout/cells/DecimalText.hpp"
#include "sdk/core/Localized.hpp"

PLATFORM_REGISTER_CLASS(vorek::AVLFieldsCell)

namespace vorek {
namespace {

enum FieldTag { amountTag = 1, nameTag = 2, purposeTag = 3 };

std::shared_ptr<platform::TextField> makeField(double y, int tag, const std::string& placeholderKey,
                                               const std::string& identifier) {
    auto field = std::make_shared<platform::TextField>(platform::Rect(16, y, 343, 44));
    field->tag = tag;
    field->placeholder = Localized::getString(placeholderKey);
    field->accessibilityIdentifier = identifier;
    return field;
}

} // namespace

AVLFieldsCell::AVLFieldsCell() {
    // Fields are 44 high and start at 8, 60 and 112, which leaves gaps of 8 and, after the last
    // one ends at 156, 12 below it.
    setFrame(platform::Rect(0, 0, 375, 168));
    selectionStyle = platform::CellSelectionStyle::none;
    auto amount = makeField(8, amountTag, "avl_amount", "avl-amount");
    amount->keyboardType = platform::KeyboardType::decimalPad;
    auto name = makeField(60, nameTag, "avl_sender_name", "avl-sender-name");
    auto purpose = makeField(112, purposeTag, "avl_transaction_purpose", "avl-purpose");
    // The content view keeps the fields alive; the members assigned below are weak and would
    // expire once the constructor's locals are gone.
    for (auto& field : {amount, name, purpose}) contentView()->addSubview(field);
    amountTextField = amount;
    nameTextField = name;
    transactionPurposeField = purpose;
}

void AVLFieldsCell::awakeFromNib() {
    TableViewCell::awakeFromNib();
    // Needs a shared pointer to the cell, which does not exist yet while the constructor runs;
    // hence the wiring is done here.
    auto self = sharedAs<AVLFieldsCell>();
    for (auto& weak : {transactionPurposeField, nameTextField, amountTextField}) {
        auto field = weak.lock();
        if (!field) continue;
        field->setDelegate(self);
        field->addTarget(self, &AVLFieldsCell::done, platform::ControlEvent::editingDidEndOnExit);
    }
}

void AVLFieldsCell::done(const std::shared_ptr<platform::Object>& sender) {
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(sender)) field->resignFirstResponder();
}

void AVLFieldsCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<AVLFieldsCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    auto purpose = transactionPurposeField.lock();
    if (!purpose) return;
    // A purpose already in the model is only shown, not reported back. With an empty one, the
    // default is both shown and saved, so the checkout has a purpose even if the field is never
    // touched.
    if (!model->transactionPurposeText.empty()) {
        purpose->setText(model->transactionPurposeText);
        return;
    }
    purpose->setText(defaultTransactionPurpose);
    if (model->saveTransactionPurpose) model->saveTransactionPurpose(purpose->text());
}

void AVLFieldsCell::textFieldDidBeginEditing(platform::TextField& field) {
    if (field.tag != purposeTag) return;
    endEditing(true);  // no keyboard for the purpose: the checkout offers its list
    if (viewModel && viewModel->transactionPurposeTapped) viewModel->transactionPurposeTapped();
}

void AVLFieldsCell::textFieldDidEndEditing(platform::TextField& field) {
    if (!viewModel) return;
    switch (field.tag) {
    case amountTag:
        // Text that does not parse as a decimal, such as an empty field, is saved as 0, replacing
        // any earlier amount.
        if (viewModel->saveAmount) viewModel->saveAmount(DecimalText::strict(field.text()).value_or(0));
        break;
    case nameTag:
        if (viewModel->saveSenderName) viewModel->saveSenderName(field.text());
        break;
    case purposeTag:
        if (viewModel->saveTransactionPurpose) viewModel->saveTransactionPurpose(field.text());
        break;
    default:
        break;
    }
}

} // namespace vorek
