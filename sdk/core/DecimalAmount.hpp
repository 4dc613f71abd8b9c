#pragma once
// Exact decimal arithmetic on amounts. A double read from a body or typed by a host stands for the
// decimal its shortest text writes (2.675, not the 2.67499999... below it); sums and products of
// such values are made on those decimals, in integer units of the smallest decimal they carry, and
// rounded to the piastre only once, at the end. So a line of 2.675 x 3 is 8.025 and charged 8.03,
// as a line of 8.025 is.

#include <cstdint>
#include <optional>

namespace vorek {

class DecimalAmount {
public:
    /// Zero.
    DecimalAmount() = default;
    /// The decimal `value`'s shortest text writes; not exact (see `exact`) when it is no number or
    /// has more digits than the arithmetic holds.
    explicit DecimalAmount(double value);

    /// Whether every step so far was exact. One that was not (a term that is no number, a digit
    /// beyond 38) leaves the amount inexact for good; its `binary` value still stands.
    bool exact() const { return exact_; }
    /// The same computation made on doubles, as it was before: what an inexact amount is.
    double binary() const { return binary_; }

    DecimalAmount operator+(const DecimalAmount& other) const;
    DecimalAmount operator-(const DecimalAmount& other) const;
    DecimalAmount operator*(const DecimalAmount& other) const;
    /// The amount times a whole count (a cart line's quantity).
    DecimalAmount times(std::int64_t count) const;
    /// The amount divided by 100 (a percentage's share), still exact.
    DecimalAmount hundredth() const;
    DecimalAmount& operator+=(const DecimalAmount& other) { return *this = *this + other; }

    /// The amount in piastres, rounded once, half away from zero; none when inexact or at or
    /// above 10^15 piastres, where a double no longer holds every two-decimal figure exactly
    /// (the amount as a body writes it would differ from the amount signed).
    std::optional<std::int64_t> piastres() const;
    /// `piastres()` as an amount (the double nearest to it, whose shortest text writes it), never
    /// -0.0. Past 10^15 piastres the same rule on the decimal the value writes (no charge takes
    /// such an amount); no number comes back as it is.
    double roundedToMinorUnit() const;
    /// The double nearest to the exact value, whose shortest text writes it whenever it has 15
    /// significant digits or fewer; the binary value when inexact.
    double toDouble() const;

    /// A quotient of whole numbers, its denominator above 0.
    struct Fraction {
        __int128 numerator = 0;
        __int128 denominator = 1;
        /// The least whole number at or above it.
        __int128 ceiling() const;
        /// The double nearest to it.
        double toDouble() const;
        /// It in piastres, rounded once, half away from zero; none when out of range.
        std::optional<std::int64_t> piastres() const;
    };
    /// `*this / divisor`, exactly; none when either is inexact, the divisor is 0, or the two do not
    /// fit one scale.
    std::optional<Fraction> over(const DecimalAmount& divisor) const;

    /// `numerator / denominator` in piastres, rounded once, half away from zero, for whole numbers
    /// (`numerator` in piastres); none for a denominator of 0 or a result out of range.
    static std::optional<std::int64_t> roundedQuotient(__int128 numerator, __int128 denominator);

    /// The exact value as `units` x 10^-`scale`.
    __int128 units() const { return units_; }
    int scale() const { return scale_; }

private:
    __int128 units_ = 0;
    int scale_ = 0;
    bool exact_ = true;
    double binary_ = 0;

    static DecimalAmount inexact(double binary);
    /// Both on one scale (the larger one); false when that overflows.
    static bool aligned(const DecimalAmount& a, const DecimalAmount& b, __int128& ua, __int128& ub, int& scale);
};

/// Whether `amount` is a figure a charge can carry exactly: a number below 10^13 in size (at most
/// 15 significant digits with its two decimals), so that the body's text, the signature's "%.2f"
/// and the break-up all write the same figure.
bool isExactInMinorUnit(double amount);

} // namespace vorek
