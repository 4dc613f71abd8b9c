#pragma once
// The card-entry row of an anonymous customer: the number, expiry and CVV as typed. The cell
// writes each field back when its editing ends; the checkout reads the four values when the
// customer confirms.
#include "sdk/ui_base/SectionViewModel.hpp"

#include <optional>
#include <string>

namespace vorek {

class CreditCardTableCellViewModel : public RowViewModel {
public:
    CreditCardTableCellViewModel(std::optional<std::string> cardNumber, std::optional<std::string> month,
                                 std::optional<std::string> year, std::optional<std::string> cvv);

    /// Digits in one group of the card number.
    const int cardNumberLength = 4;
    /// Between the groups of the card number.
    const std::string intervalString = " ";
    /// Digits of the month part of the expiry.
    const int expiryLength = 2;
    /// Between month and year.
    const std::string expiryString = "/";

    /// As the field showed it, group blanks included.
    std::optional<std::string> cardNumber;
    std::optional<std::string> month;
    std::optional<std::string> year;
    std::optional<std::string> cvv;

    /// The expiry as its field shows it: "MM/YY", or whichever half is present.
    virtual std::string validUpto() const;
    std::string cellIdentifier() const override;
    /// Says which fields hold text; never the card number or the CVV themselves.
    std::string rowDescription() const override;

    // Where the separators go while the customer types (positions in UTF-16 units, from 0).
    /// Typing at `location` of the number begins a new group: a blank goes in first.
    virtual bool canInsert(long location) const;
    /// Deleting the character at `location` of the number empties its group: the blank before it goes too.
    virtual bool canRemove(long location) const;
    /// Typing at `location` of the expiry begins the year: a "/" goes in first.
    virtual bool canInsertForExpiry(long location) const;
    /// Deleting the first digit of the year takes the "/" with it.
    virtual bool canRemoveForExpiry(long location) const;
};

} // namespace vorek
