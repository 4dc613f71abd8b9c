#include "sdk/core/MinorUnit.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace vorek {

double roundedToMinorUnit(double amount) {
    if (!std::isfinite(amount)) return amount;
    // The shortest text in the form "d.ddde±x": its digits and the power of ten of the first one.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::scientific);
    if (ec != std::errc()) return amount;
    const std::string text(buffer, end);
    const auto e = text.find('e');
    if (e == std::string::npos) return amount;
    const bool negative = text[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits.push_back(text[i]);
    const long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
    const long decimals = static_cast<long>(digits.size()) - 1 - exponent;
    if (decimals <= 2) return amount;
    // The digits down to the hundredths, and the first one dropped decides. With at most 17
    // significant digits and more than two decimals, the kept ones fit a 64-bit integer.
    const long kept = exponent + 3;
    if (kept < 0) return 0.0;
    std::int64_t hundredths = 0;
    for (long i = 0; i < kept; ++i) hundredths = hundredths * 10 + (digits[static_cast<std::size_t>(i)] - '0');
    if (digits[static_cast<std::size_t>(kept)] >= '5') ++hundredths;
    if (hundredths == 0) return 0.0;
    // Both exact, so the quotient is the double nearest to the two-decimal value.
    const double rounded = static_cast<double>(hundredths) / 100.0;
    return negative ? -rounded : rounded;
}

} // namespace vorek
