#pragma once
// The card-entry row's cell: number, expiry and CVV fields that let only digits through, put the
// group blanks and the expiry's "/" in and take them out while the customer types, and stop at
// each field's length. Each field's text reaches the row when its editing ends.
#include "platform/uikit/TableViewCell.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/checkout/cells/CreditCardTableCellViewModel.hpp"

#include <memory>

namespace vorek {

class CreditCardTableViewCell : public platform::TableViewCell,
                                public CellConfigurable,
                                public platform::TextFieldDelegate {
public:
    CreditCardTableViewCell();

    std::weak_ptr<platform::TextField> cardNumberTextField;
    std::weak_ptr<platform::TextField> expiryTextField;
    /// Secure entry: the CVV is never shown in the clear.
    std::weak_ptr<platform::TextField> cvvTextField;
    std::shared_ptr<CreditCardTableCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;

    bool shouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                const std::string& replacement) override;
    void textFieldDidEndEditing(platform::TextField& field) override;

private:
    /// The separator rule shared by the number and expiry fields: answers the platform, having
    /// rewritten the text itself when a separator comes or goes with the edit.
    bool changeGroupedText(platform::TextField& field, long location, std::size_t length,
                           const std::string& replacement, long limit, bool insertsSeparator, bool removesSeparator,
                           const std::string& separator);
};

} // namespace vorek
