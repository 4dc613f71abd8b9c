/*
 * Carries each amount twice: as an exact integer count of decimal units with a scale, and as the
 * plain double that the same steps would give. The constructor takes the decimal from the double's
 * shortest text, and the operators then work on the integers while computing the double alongside.
 * When a step overflows or needs a scale beyond the limit, the result comes from inexact(), and
 * later sums and products that use it are inexact too. Rounding happens only when the amount is
 * read out, and the readers that return a double fall back to the binary value for an inexact
 * amount.
 */
#include "tools/gateway-sim/src/ExactDecimal.hpp"

#include "tools/gateway-sim/src/Piastres.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace gatewaysim {
namespace {

// 10^38 is the largest power of ten a signed 128-bit integer holds, so exactPower cannot overflow
// up to this exponent.
constexpr int kExactMaxScale = 38;
constexpr __int128 kExactPiastreLimit = 1'000'000'000'000'000;  // 10^15 piastres: 10^13 pounds

// The exponent must lie between 0 and kExactMaxScale; callers check that first, since nothing here
// does.
__int128 exactPower(int exponent) {
    __int128 power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// On overflow `out` holds a wrapped value, so it may be used only after true. `units` is a copy,
// which lets a caller pass the same variable as input and output.
bool exactScaledUp(__int128 units, int by, __int128& out) {
    if (by < 0 || by > kExactMaxScale) return false;
    return !__builtin_mul_overflow(units, exactPower(by), &out);
}

// Rounded half away from zero: `numerator / denominator` for a positive denominator.
__int128 exactHalfAway(__int128 numerator, __int128 denominator) {
    __int128 quotient = numerator / denominator;
    const __int128 rest = numerator % denominator;
    const __int128 twice = (rest < 0 ? -rest : rest) * 2;
    // The sign comes from the numerator because the quotient may already be 0: -5 / 10 gives 0
    // with rest -5, and must become -1. Likewise 2675 / 10 gives 267 with rest 5, and becomes 268.
    if (twice >= denominator) quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

} // namespace

ExactDecimal::ExactDecimal(double value) : binary_(value) {
    if (!std::isfinite(value)) {
        exact_ = false;
        return;
    }
    if (value == 0) return;
    // The shortest text in the form "d.ddde±x": at most 17 digits, and the power of ten of the first.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (ec != std::errc()) {
        exact_ = false;
        return;
    }
    // The copy also ends the text with a null, which to_chars does not write and strtol below
    // needs.
    const std::string text(buffer, end);
    const auto e = text.find('e');
    const bool negative = text[0] == '-';
    __int128 units = 0;
    int digits = 0;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (text[i] == '.') continue;
        units = units * 10 + (text[i] - '0');
        ++digits;
    }
    const long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
    // 2.675 reads "2.675e+00": 4 digits, exponent 0, so units 2675 and scale 3. 1500 reads
    // "1.5e+03": 2 digits, exponent 3, so scale -2, and the branch below turns 15 into 1500 at
    // scale 0.
    const long scale = digits - 1 - exponent;
    if (scale > kExactMaxScale) {
        exact_ = false;
        return;
    }
    if (scale < 0) {
        if (!exactScaledUp(units, static_cast<int>(-scale), units)) {
            exact_ = false;
            return;
        }
        scale_ = 0;
    } else {
        scale_ = static_cast<int>(scale);
    }
    units_ = negative ? -units : units;
}

// Units and scale stay 0 here, so units() says nothing about an inexact amount.
ExactDecimal ExactDecimal::inexact(double binary) {
    ExactDecimal amount;
    amount.exact_ = false;
    amount.binary_ = binary;
    return amount;
}

// 2.5 (25 at scale 1) and 0.125 (125 at scale 3) become 2500 and 125 at scale 3.
bool ExactDecimal::aligned(const ExactDecimal& a, const ExactDecimal& b, __int128& ua, __int128& ub, int& scale) {
    scale = std::max(a.scale_, b.scale_);
    return exactScaledUp(a.units_, scale - a.scale_, ua) && exactScaledUp(b.units_, scale - b.scale_, ub);
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal& other) const {
    const double binary = binary_ + other.binary_;
    __int128 a = 0, b = 0;
    int scale = 0;
    ExactDecimal sum;
    if (!exact_ || !other.exact_ || !aligned(*this, other, a, b, scale) || __builtin_add_overflow(a, b, &sum.units_))
        return inexact(binary);
    sum.scale_ = scale;
    sum.binary_ = binary;
    return sum;
}

// Goes through operator+ so that alignment, overflow and inexactness are handled in one place; the
// copy keeps the other amount's exact flag.
ExactDecimal ExactDecimal::operator-(const ExactDecimal& other) const {
    ExactDecimal negated = other;
    negated.units_ = -other.units_;
    negated.binary_ = -other.binary_;
    return *this + negated;
}

ExactDecimal ExactDecimal::operator*(const ExactDecimal& other) const {
    const double binary = binary_ * other.binary_;
    ExactDecimal product;
    if (!exact_ || !other.exact_ || scale_ + other.scale_ > kExactMaxScale ||
        __builtin_mul_overflow(units_, other.units_, &product.units_))
        return inexact(binary);
    // 2.5 x 0.15 is 25 x 15 = 375 at scale 1 + 2 = 3, that is 0.375. Trailing zeros are not
    // stripped, so a long chain of products can reach the scale limit even when its value is
    // short.
    product.scale_ = scale_ + other.scale_;
    product.binary_ = binary;
    return product;
}

ExactDecimal ExactDecimal::times(std::int64_t count) const {
    const double binary = binary_ * static_cast<double>(count);
    ExactDecimal product = *this;
    product.binary_ = binary;
    if (!exact_ || __builtin_mul_overflow(units_, static_cast<__int128>(count), &product.units_))
        return inexact(binary);
    return product;
}

ExactDecimal ExactDecimal::hundredth() const {
    ExactDecimal share = *this;
    share.binary_ = binary_ / 100.0;
    if (!exact_ || scale_ + 2 > kExactMaxScale) return inexact(share.binary_);
    // Only the decimal point moves: 15 at scale 0 becomes 15 at scale 2, which is 0.15.
    share.scale_ = scale_ + 2;
    return share;
}

std::optional<std::int64_t> ExactDecimal::piastres() const {
    if (!exact_) return std::nullopt;
    __int128 hundredths = 0;
    if (scale_ <= 2) {
        if (!exactScaledUp(units_, 2 - scale_, hundredths)) return std::nullopt;
    } else {
        hundredths = exactHalfAway(units_, exactPower(scale_ - 2));
    }
    // This bound also keeps the cast below within 64 bits.
    if (hundredths >= kExactPiastreLimit || hundredths <= -kExactPiastreLimit) return std::nullopt;
    return static_cast<std::int64_t>(hundredths);
}

double ExactDecimal::roundedToPiastres() const {
    if (auto hundredths = piastres()) {
        // Both exact, so the quotient is the double nearest to the two-decimal figure.
        const double rounded = static_cast<double>(*hundredths) / 100.0;
        return rounded == 0 ? 0.0 : rounded;
    }
    // Without the namespace, the name would find this member function instead of the free one.
    return gatewaysim::roundedToPiastres(binary_);
}

double ExactDecimal::toDouble() const {
    if (!exact_) return binary_;
    if (units_ == 0) return 0.0;
    // "<digits>e-<scale>" read back: the nearest double.
    const bool negative = units_ < 0;
    // Negating after the cast to unsigned is defined even for the lowest 128-bit value, which has
    // no positive counterpart.
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(units_) : units_;
    std::string digits;
    while (magnitude > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    const std::string text = (negative ? "-" : "") + digits + "e-" + std::to_string(scale_);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return ec == std::errc() ? value : binary_;
}

} // namespace gatewaysim
