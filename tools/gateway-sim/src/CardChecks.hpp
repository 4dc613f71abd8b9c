#pragma once
// What the gateway checks of a card and a wallet number before it charges, tokenises or sends a
// payment request, as an issuer's gateway does: the card number's digits, length and check digit
// (Luhn), an expiry month of 01 to 12 that has not passed, a CVV of three or four digits, and a
// mobile wallet number of eleven digits starting with 010, 011, 012 or 015. A refusal carries the
// gateway's own code and words:
//   9902 "Invalid card number"   9903 "Invalid expiry date"   9904 "Card expired"
//   9906 "Invalid CVV"           9907 "Invalid wallet number"
#include <optional>
#include <string>

namespace gatewaysim {

struct CardRefusal {
    int code = 0;
    std::string description;
};

namespace cardchecks {

/// 12 to 19 digits whose check digit holds.
std::optional<CardRefusal> number(const std::string& cardNumber);
/// A two-digit month (01 to 12) and a two-digit year (20YY) whose month has not ended, by the
/// simulator's clock (UTC).
std::optional<CardRefusal> expiry(const std::string& month, const std::string& year);
/// Three or four digits.
std::optional<CardRefusal> cvv(const std::string& value);
/// The number, then the expiry, then the CVV: the first refusal.
std::optional<CardRefusal> card(const std::string& cardNumber, const std::string& month, const std::string& year,
                                const std::string& cvvValue);
/// Eleven digits starting with 010, 011, 012 or 015.
std::optional<CardRefusal> walletNumber(const std::string& wallet);

} // namespace cardchecks
} // namespace gatewaysim
