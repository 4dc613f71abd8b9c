/*
 * Edits card number, expiry and CVV in step with the row model. The platform asks
 * shouldChangeCharacters before each edit; it refuses the edit, lets it through, or rewrites the
 * text itself through changeGroupedText and then refuses it. The model receives a field's text
 * only in textFieldDidEndEditing, so it lags behind the screen while a field is being edited.
 * setup must have bound a model first, or edits are refused and nothing is written back.
 */
#include "sdk/checkout/cells/CreditCardTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"

PLATFORM_REGISTER_CLASS(vorek::CreditCardTableViewCell)

namespace vorek {
namespace {

std::shared_ptr<platform::TextField> makeField(platform::Rect frame, const std::string& placeholderKey,
                                               const std::string& identifier) {
    auto field = std::make_shared<platform::TextField>(frame);
    field->placeholder = Localized::getString(placeholderKey);
    field->keyboardType = platform::KeyboardType::numberPad;
    field->accessibilityIdentifier = identifier;
    return field;
}

bool onlyDigits(const std::string& text) {
    // An empty text passes, which lets deletions through, as their replacement is empty.
    return text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

CreditCardTableViewCell::CreditCardTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 110));
    selectionStyle = platform::CellSelectionStyle::none;
    auto number = makeField(platform::Rect(16, 8, 343, 44), "card_number", "card-number");
    auto expiry = makeField(platform::Rect(16, 60, 160, 44), "expiry_date", "card-expiry");
    auto cvv = makeField(platform::Rect(199, 60, 160, 44), "cvv", "card-cvv");
    cvv->isSecureTextEntry = true;
    for (auto& field : {number, expiry, cvv}) contentView()->addSubview(field);
    cardNumberTextField = number;
    expiryTextField = expiry;
    cvvTextField = cvv;
}

void CreditCardTableViewCell::awakeFromNib() {
    TableViewCell::awakeFromNib();
    auto self = sharedAs<CreditCardTableViewCell>();
    for (auto& weak : {cardNumberTextField, expiryTextField, cvvTextField}) {
        // The cell is its fields' delegate, and this waits until waking because no shared_ptr owns
        // the cell during construction.
        if (auto field = weak.lock()) field->setDelegate(self);
    }
}

void CreditCardTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<CreditCardTableCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    if (auto field = cardNumberTextField.lock()) field->setText(model->cardNumber);
    if (auto field = expiryTextField.lock()) field->setText(model->validUpto());
    if (auto field = cvvTextField.lock()) field->setText(model->cvv);
}

bool CreditCardTableViewCell::shouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                                     const std::string& replacement) {
    if (!viewModel) return false;
    // A replacement with anything but digits (a pasted "1234-5678", a letter) is refused whole.
    if (!onlyDigits(replacement)) return false;
    const long location = static_cast<long>(range.location);
    // Fields are told apart by address. An expired member locks to null and so matches no field.
    if (&field == cardNumberTextField.lock().get()) {
        // 19 is a full number: four groups of four digits and three blanks. canInsert also holds
        // at 19, so the limit check in changeGroupedText has to come before the separator step, or
        // a fifth group would begin.
        return changeGroupedText(field, location, range.length, replacement, 19, viewModel->canInsert(location),
                                 viewModel->canRemove(location), viewModel->intervalString);
    }
    if (&field == expiryTextField.lock().get()) {
        // 5 is the length of "12/27". canInsertForExpiry holds there as well, so here too the
        // limit must be tested first.
        return changeGroupedText(field, location, range.length, replacement, 5,
                                 viewModel->canInsertForExpiry(location), viewModel->canRemoveForExpiry(location),
                                 viewModel->expiryString);
    }
    // Positions 0 to 2 are accepted, so a fourth digit typed after "123" is refused.
    if (&field == cvvTextField.lock().get()) return location != 3;
    return false;
}

bool CreditCardTableViewCell::changeGroupedText(platform::TextField& field, long location, std::size_t length,
                                                const std::string& replacement, long limit, bool insertsSeparator,
                                                bool removesSeparator, const std::string& separator) {
    // The limit stands at the position one past a full field; earlier positions are not limited.
    if (location == limit) return false;
    // A length of 0 means nothing is being replaced. Typing 5 after "1234" arrives at location 4
    // and gives "1234 5".
    if (length == 0 && insertsSeparator) {
        // The separator and the typed digits go at the end of the text, wherever the cursor is.
        field.setText(field.text() + separator + replacement);
        // The text already holds the edit; answering true would make the platform apply it a
        // second time.
        return false;
    }
    if (length == 1 && removesSeparator) {
        // Starts one position early to take the separator along: deleting the 5 of "1234 5" at
        // location 5 removes positions 4 and 5 and leaves "1234". removesSeparator is false at
        // location 0, so the subtraction cannot wrap.
        field.setText(platform::replacingUtf16Range(field.text(), {static_cast<std::size_t>(location) - 1, 2}, ""));
        return false;
    }
    return true;
}

void CreditCardTableViewCell::textFieldDidEndEditing(platform::TextField& field) {
    if (!viewModel) return;
    if (&field == cardNumberTextField.lock().get()) {
        viewModel->cardNumber = field.text();
    } else if (&field == expiryTextField.lock().get()) {
        const std::string& text = field.text();
        auto slash = text.find('/');
        if (slash == std::string::npos) {
            viewModel->month = text;  // the year stays as it was
            return;
        }
        // A second slash ends the year: "12/27/9" gives month "12" and year "27". Without one, the
        // year runs to the end of the text.
        auto nextSlash = text.find('/', slash + 1);
        viewModel->month = text.substr(0, slash);
        viewModel->year = text.substr(slash + 1, nextSlash == std::string::npos ? std::string::npos : nextSlash - slash - 1);
    } else if (&field == cvvTextField.lock().get()) {
        viewModel->cvv = field.text();
    }
}

} // namespace vorek
