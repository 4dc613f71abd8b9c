#pragma once
// The gateway's decimal arithmetic: a number read from a body is the decimal its JSON text writes
// (2.675, not the 2.67499999... of its double); sums and products are made on those decimals, in
// integer units of the smallest decimal they carry, and rounded to the piastre once, at the end.

#include <cstdint>
#include <optional>

namespace gatewaysim {

class ExactDecimal {
public:
    /// Zero.
    ExactDecimal() = default;
    /// The decimal `value`'s shortest text writes; not exact (see `exact`) when it is no number or
    /// has more digits than the arithmetic holds.
    explicit ExactDecimal(double value);

    /// Whether every step so far was exact. One that was not (a term that is no number, a digit
    /// beyond 38) leaves the amount inexact for good; its `binary` value still stands.
    bool exact() const { return exact_; }
    /// The same computation made on doubles, as it was before: what an inexact amount is.
    double binary() const { return binary_; }

    ExactDecimal operator+(const ExactDecimal& other) const;
    ExactDecimal operator-(const ExactDecimal& other) const;
    ExactDecimal operator*(const ExactDecimal& other) const;
    /// The amount times a whole count (a cart line's quantity).
    ExactDecimal times(std::int64_t count) const;
    /// The amount divided by 100 (a percentage's share), still exact.
    ExactDecimal hundredth() const;
    ExactDecimal& operator+=(const ExactDecimal& other) { return *this = *this + other; }

    /// The amount in piastres, rounded once, half away from zero; none when inexact or at or
    /// above 10^15 piastres, where a double no longer holds every two-decimal figure exactly
    /// (the amount as a body writes it would differ from the amount signed).
    std::optional<std::int64_t> piastres() const;
    /// `piastres()` as an amount (the double nearest to it, whose shortest text writes it); else
    /// the binary value rounded by `roundedToPiastres`: one too large or no number, which no
    /// charge takes.
    double roundedToPiastres() const;
    /// The double nearest to the exact value, whose shortest text writes it whenever it has 15
    /// significant digits or fewer; the binary value when inexact.
    double toDouble() const;

    /// The exact value as `units` x 10^-`scale`.
    __int128 units() const { return units_; }
    int scale() const { return scale_; }

private:
    __int128 units_ = 0;
    int scale_ = 0;
    bool exact_ = true;
    double binary_ = 0;

    static ExactDecimal inexact(double binary);
    /// Both on one scale (the larger one); false when that overflows.
    static bool aligned(const ExactDecimal& a, const ExactDecimal& b, __int128& ua, __int128& ub, int& scale);
};

} // namespace gatewaysim
