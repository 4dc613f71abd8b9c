/*
 * Holds the typed card values and the position arithmetic by which the cell adds and removes
 * separators. The position tests look at the location alone, not at the text, so the caller
 * decides whether an edit is an insertion or a deletion.
 */
#include "sdk/checkout/cells/CreditCardTableCellViewModel.hpp"

namespace vorek {

CreditCardTableCellViewModel::CreditCardTableCellViewModel(std::optional<std::string> cardNumber,
                                                           std::optional<std::string> month,
                                                           std::optional<std::string> year,
                                                           std::optional<std::string> cvv)
    : cardNumber(std::move(cardNumber)), month(std::move(month)), year(std::move(year)), cvv(std::move(cvv)) {}

std::string CreditCardTableCellViewModel::validUpto() const {
    const std::string m = month.value_or(""), y = year.value_or("");
    // "12" and "27" give "12/27"; a month alone gives "12" with no separator, and two empty halves
    // give an empty text.
    if (!m.empty() && !y.empty()) return m + expiryString + y;
    return m.empty() ? y : m;
}

std::string CreditCardTableCellViewModel::cellIdentifier() const { return "CreditCardTableViewCell"; }

std::string CreditCardTableCellViewModel::rowDescription() const {
    auto filled = [](const std::optional<std::string>& text) { return text && !text->empty() ? "filled" : "empty"; };
    return std::string("number=") + filled(cardNumber) + " expiry=" + filled(month) + "/" + filled(year) +
           " cvv=" + filled(cvv);
}

bool CreditCardTableCellViewModel::canInsert(long location) const {
    // A group and its blank take 4 + 1 = 5 positions, so this holds at 4, 9, 14 and so on, where a
    // blank belongs.
    return (location + 1) % (cardNumberLength + 1) == 0;
}

bool CreditCardTableCellViewModel::canRemove(long location) const {
    // Holds at 5, 10 and 15, the first digit of each later group. Zero is excluded because 0 % 5
    // is 0 too, yet no blank precedes the first group.
    return location != 0 && location % (cardNumberLength + 1) == 0;
}

bool CreditCardTableCellViewModel::canInsertForExpiry(long location) const {
    // With two digits and a slash this holds at 2, since (2 + 1) % 3 is 0, and again at 5.
    return (location + 1) % (expiryLength + 1) == 0;
}

bool CreditCardTableCellViewModel::canRemoveForExpiry(long location) const {
    return location != 0 && location % (expiryLength + 1) == 0;
}

} // namespace vorek
