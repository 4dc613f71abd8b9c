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
};

} // namespace vorek
