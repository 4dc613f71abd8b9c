/*
 * Decides whether card and wallet details are acceptable, returning an empty optional for a pass
 * and a filled refusal otherwise. The combined card check runs the single checks in turn and stops
 * at the first refusal. The number and expiry checks test the form of their text before doing
 * arithmetic on it. Nothing is kept between calls, and only the expiry result depends on the
 * clock.
 */
#include "tools/gateway-sim/src/CardChecks.hpp"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace gatewaysim::cardchecks {
namespace {

bool allDigits(const std::string& text) {
    // all_of is true for an empty string, hence the separate test; isdigit is undefined for
    // negative values, hence the unsigned char.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool checkDigitHolds(const std::string& digits) {
    int sum = 0;
    bool doubled = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int d = *it - '0';
        // Every second digit from the right is doubled, and 9 is taken off a two-digit result: 8
        // gives 16, then 7. So "18" sums to 8 + 2 = 10 and holds.
        if (doubled && (d *= 2) > 9) d -= 9;
        sum += d;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

CardRefusal refusal(int code, const char* description) { return CardRefusal{code, description}; }

} // namespace

std::optional<CardRefusal> number(const std::string& cardNumber) {
    if (!allDigits(cardNumber) || cardNumber.size() < 12 || cardNumber.size() > 19 || !checkDigitHolds(cardNumber))
        return refusal(9902, "Invalid card number");
    return std::nullopt;
}

std::optional<CardRefusal> expiry(const std::string& month, const std::string& year) {
    if (month.size() != 2 || year.size() != 2 || !allDigits(month) || !allDigits(year))
        return refusal(9903, "Invalid expiry date");
    const int mm = std::stoi(month);
    if (mm < 1 || mm > 12) return refusal(9903, "Invalid expiry date");
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    gmtime_r(&now, &today);
    const int thisMonth = (today.tm_year + 1900) * 12 + today.tm_mon;  // months since year 0
    // Both counts take January as 0, so 01/25 gives 2025 * 12 + 0 = 24300 and is refused only from
    // February 2025, which is 24301.
    const int lastMonth = (2000 + std::stoi(year)) * 12 + (mm - 1);
    if (lastMonth < thisMonth) return refusal(9904, "Card expired");
    return std::nullopt;
}

std::optional<CardRefusal> cvv(const std::string& value) {
    if (!allDigits(value) || value.size() < 3 || value.size() > 4) return refusal(9906, "Invalid CVV");
    return std::nullopt;
}

std::optional<CardRefusal> card(const std::string& cardNumber, const std::string& month, const std::string& year,
                                const std::string& cvvValue) {
    if (auto refused = number(cardNumber)) return refused;
    if (auto refused = expiry(month, year)) return refused;
    return cvv(cvvValue);
}

std::optional<CardRefusal> walletNumber(const std::string& wallet) {
    static const char* const prefixes[] = {"010", "011", "012", "015"};
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    const bool knownPrefix =
        std::any_of(std::begin(prefixes), std::end(prefixes), [&](const char* p) { return wallet.rfind(p, 0) == 0; });
    if (wallet.size() != 11 || !allDigits(wallet) || !knownPrefix) return refusal(9907, "Invalid wallet number");
    return std::nullopt;
}

} // namespace gatewaysim::cardchecks
