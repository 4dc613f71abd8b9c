/*
 * Keeps an amount as a 128-bit integer and a power of ten, next to the plain double result of the
 * same computation. The constructor reads the decimal out of the double's shortest text, and the
 * operators then work on integers, bringing sums to a common scale first. A step that does not fit
 * yields an amount marked inexact, of which the double alone counts. Rounding waits for the last
 * call, piastres or roundedToMinorUnit, so intermediate results lose nothing.
 */
#include "sdk/core/DecimalAmount.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace vorek {
namespace {

// 10^38 is the largest power of ten a signed 128-bit integer holds, so a larger scale could not be
// turned into a power.
constexpr int kMaxScale = 38;
constexpr __int128 kPiastreLimit = 1'000'000'000'000'000;  // 10^15 piastres: 10^13 pounds

// Has no overflow check of its own: the exponent must lie between 0 and kMaxScale.
__int128 decimalPower(int exponent) {
    __int128 power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// On false, `out` is either untouched or holds a wrapped product, so callers must discard it.
bool scaledUp(__int128 units, int by, __int128& out) {
    if (by < 0 || by > kMaxScale) return false;
    return !__builtin_mul_overflow(units, decimalPower(by), &out);
}

// Rounded half away from zero: `numerator / denominator` for a positive denominator.
__int128 halfAwayFromZero(__int128 numerator, __int128 denominator) {
    // Integer division cuts towards zero and the remainder takes the numerator's sign, so the
    // correction steps away from zero: 8025 / 10 is 802 rest 5, twice 5 reaches 10, giving 803;
    // -8025 / 10 gives -803.
    __int128 quotient = numerator / denominator;
    const __int128 rest = numerator % denominator;
    const __int128 twice = (rest < 0 ? -rest : rest) * 2;
    if (twice >= denominator) quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

} // namespace

DecimalAmount::DecimalAmount(double value) : binary_(value) {
    if (!std::isfinite(value)) {
        exact_ = false;
        return;
    }
    // Zero keeps the default units and scale and counts as exact.
    if (value == 0) return;
    // The shortest text in the form "d.ddde±x": at most 17 digits, and the power of ten of the first.
    char buffer[64];
    // Without a precision argument, to_chars writes the fewest digits that read back as the same
    // double, so 2.675 gives "2.675e+00" and not its longer binary expansion.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (ec != std::errc()) {
        exact_ = false;
        return;
    }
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
    // The digits are read as one whole number, so the scale is the digits after the point less the
    // exponent: 2.675 gives units 2675 and scale 3 - 0 = 3, while 1500 ("1.5e+03") gives units 15
    // and scale 1 - 3 = -2.
    const long scale = digits - 1 - exponent;
    if (scale > kMaxScale) {
        exact_ = false;
        return;
    }
    // A stored scale is never negative, so the missing zeros go into the units: 15 at scale -2
    // becomes 1500 at scale 0. 1e38 still fits, 2e38 does not and turns inexact.
    if (scale < 0) {
        if (!scaledUp(units, static_cast<int>(-scale), units)) {
            exact_ = false;
            return;
        }
        scale_ = 0;
    } else {
        scale_ = static_cast<int>(scale);
    }
    units_ = negative ? -units : units;
}

// Units and scale stay 0 here and mean nothing; readers must check exact_ before using them.
DecimalAmount DecimalAmount::inexact(double binary) {
    DecimalAmount amount;
    amount.exact_ = false;
    amount.binary_ = binary;
    return amount;
}

// Only the operand with the smaller scale changes: 2.5 (25, scale 1) and 0.125 (125, scale 3)
// become 2500 and 125 at scale 3.
bool DecimalAmount::aligned(const DecimalAmount& a, const DecimalAmount& b, __int128& ua, __int128& ub, int& scale) {
    scale = std::max(a.scale_, b.scale_);
    return scaledUp(a.units_, scale - a.scale_, ua) && scaledUp(b.units_, scale - b.scale_, ub);
}

DecimalAmount DecimalAmount::operator+(const DecimalAmount& other) const {
    const double binary = binary_ + other.binary_;
    __int128 a = 0, b = 0;
    int scale = 0;
    DecimalAmount sum;
    // The order matters: aligned fills a and b before they are added. A wrapped sum is dropped
    // with `sum`, since the failure path returns a new amount.
    if (!exact_ || !other.exact_ || !aligned(*this, other, a, b, scale) || __builtin_add_overflow(a, b, &sum.units_))
        return inexact(binary);
    sum.scale_ = scale;
    sum.binary_ = binary;
    return sum;
}

// The copy keeps the other operand's exact_ flag, so the addition still notices an inexact one.
DecimalAmount DecimalAmount::operator-(const DecimalAmount& other) const {
    DecimalAmount negated = other;
    negated.units_ = -other.units_;
    negated.binary_ = -other.binary_;
    return *this + negated;
}

DecimalAmount DecimalAmount::operator*(const DecimalAmount& other) const {
    const double binary = binary_ * other.binary_;
    DecimalAmount product;
    // Scales add up and trailing zeros are not removed: 2.675 x 0.14 is 2675 x 14 = 37450 at scale
    // 5. A long chain of products can therefore pass kMaxScale and turn inexact.
    if (!exact_ || !other.exact_ || scale_ + other.scale_ > kMaxScale ||
        __builtin_mul_overflow(units_, other.units_, &product.units_))
        return inexact(binary);
    product.scale_ = scale_ + other.scale_;
    product.binary_ = binary;
    return product;
}

// A whole count leaves the scale alone: 2.675 x 3 is 8025 at scale 3.
DecimalAmount DecimalAmount::times(std::int64_t count) const {
    const double binary = binary_ * static_cast<double>(count);
    DecimalAmount product = *this;
    product.binary_ = binary;
    if (!exact_ || __builtin_mul_overflow(units_, static_cast<__int128>(count), &product.units_))
        return inexact(binary);
    return product;
}

// Dividing by 100 only moves the scale, so no digit is lost: 15 at scale 0 becomes 15 at scale 2,
// which is 0.15.
DecimalAmount DecimalAmount::hundredth() const {
    DecimalAmount share = *this;
    share.binary_ = binary_ / 100.0;
    if (!exact_ || scale_ + 2 > kMaxScale) return inexact(share.binary_);
    share.scale_ = scale_ + 2;
    return share;
}

std::optional<std::int64_t> DecimalAmount::piastres() const {
    if (!exact_) return std::nullopt;
    __int128 hundredths = 0;
    // With two decimals or fewer nothing needs rounding: 2.5 (25, scale 1) becomes 250. With more,
    // the surplus digits are divided away: 8.025 (8025, scale 3) becomes 803.
    if (scale_ <= 2) {
        if (!scaledUp(units_, 2 - scale_, hundredths)) return std::nullopt;
    } else {
        hundredths = halfAwayFromZero(units_, decimalPower(scale_ - 2));
    }
    if (hundredths >= kPiastreLimit || hundredths <= -kPiastreLimit) return std::nullopt;
    return static_cast<std::int64_t>(hundredths);
}

double DecimalAmount::roundedToMinorUnit() const {
    if (auto hundredths = piastres()) {
        // Both exact, so the quotient is the double nearest to the two-decimal figure.
        const double rounded = static_cast<double>(*hundredths) / 100.0;
        return rounded == 0 ? 0.0 : rounded;
    }
    if (!std::isfinite(binary_)) return binary_;
    // Beyond the piastres a charge carries, or inexact: the decimal the value writes, rounded the
    // same way. One whose digits the arithmetic does not hold is far below a piastre or far above
    // any decimal.
    const DecimalAmount read = exact_ ? *this : DecimalAmount(binary_);
    if (!read.exact_) return std::fabs(binary_) < 1 ? 0.0 : binary_;
    if (read.scale_ <= 2) return read.toDouble();
    const __int128 hundredths = halfAwayFromZero(read.units_, decimalPower(read.scale_ - 2));
    return hundredths == 0 ? 0.0 : static_cast<double>(hundredths) / 100.0;
}

// Goes through decimal text because dividing the units by a power of ten as doubles could round
// twice.
double DecimalAmount::toDouble() const {
    if (!exact_) return binary_;
    if (units_ == 0) return 0.0;
    // "<digits>e-<scale>" read back: the nearest double.
    const bool negative = units_ < 0;
    // Negated as unsigned, since the lowest signed 128-bit value has no positive counterpart.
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

std::optional<DecimalAmount::Fraction> DecimalAmount::over(const DecimalAmount& divisor) const {
    __int128 numerator = 0, denominator = 0;
    int scale = 0;
    // Once both are on one scale the powers of ten cancel, so the units alone form the quotient:
    // 1.5 / 0.25 becomes 150 / 25.
    if (!exact_ || !divisor.exact_ || divisor.units_ == 0 || !aligned(*this, divisor, numerator, denominator, scale))
        return std::nullopt;
    // The sign moves to the numerator, because ceiling and halfAwayFromZero need a positive
    // denominator.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    return Fraction{numerator, denominator};
}

__int128 DecimalAmount::Fraction::ceiling() const {
    const __int128 quotient = numerator / denominator;
    // Truncation already rounds a negative quotient up, so only a positive remainder adds 1: 7/2
    // gives 4, -7/2 gives -3.
    return quotient + (numerator % denominator > 0 ? 1 : 0);
}

double DecimalAmount::Fraction::toDouble() const {
    // Whole numbers a double holds exactly divide to the nearest double.
    constexpr __int128 kExact = __int128(1) << 53;
    if (numerator > -kExact && numerator < kExact && denominator < kExact)
        return static_cast<double>(numerator) / static_cast<double>(denominator);
    return static_cast<double>(static_cast<long double>(numerator) / static_cast<long double>(denominator));
}

std::optional<std::int64_t> DecimalAmount::Fraction::piastres() const {
    __int128 hundredths = 0;
    // Multiplied by 100 before dividing, so that the rounding happens once, on the piastres: 1/3
    // becomes 100/3 and then 33.
    if (__builtin_mul_overflow(numerator, 100, &hundredths)) return std::nullopt;
    return roundedQuotient(hundredths, denominator);
}

std::optional<std::int64_t> DecimalAmount::roundedQuotient(__int128 numerator, __int128 denominator) {
    if (denominator == 0) return std::nullopt;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const __int128 hundredths = halfAwayFromZero(numerator, denominator);
    if (hundredths >= kPiastreLimit || hundredths <= -kPiastreLimit) return std::nullopt;
    return static_cast<std::int64_t>(hundredths);
}

// 1e13 pounds is the same bound as kPiastreLimit; the finite check also turns away NaN and
// infinities.
bool isExactInMinorUnit(double amount) { return std::isfinite(amount) && std::fabs(amount) < 1e13; }

} // namespace vorek
