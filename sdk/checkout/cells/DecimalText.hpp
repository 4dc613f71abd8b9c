#pragma once
// Reading and writing the numbers that the checkout's rows show and take: a typed amount read
// strictly or leniently, a double in its shortest exact form, and the fixed two- and one-decimal
// formats. Always in the C locale's notation (a point as decimal separator).
#include <optional>
#include <string>

namespace vorek {

struct DecimalText {
    /// The number the whole of `text` writes ("12.5", ".5", "+3", "1e2"); none when any character
    /// is left over, for the empty text, a comma separator or a second point.
    static std::optional<double> strict(const std::string& text);
    /// The longest number at the start of `text` after leading white space; 0 when there is none.
    static double lenient(const std::string& text);
    /// The shortest text that reads back as `value`, with ".0" after a whole number (25 gives
    /// "25.0", 12.5 gives "12.5").
    static std::string shortest(double value);
    /// `value` with `decimals` decimals, rounded as printf rounds ("%.2f").
    static std::string fixed(double value, int decimals);
};

} // namespace vorek
