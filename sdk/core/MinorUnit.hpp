#pragma once
// Amounts in the currency's minor unit (the piastre: two decimals).

namespace vorek {

/// `amount` rounded to two decimals, half away from zero, on its decimal value: the shortest text
/// that reads back as the same double (what a JSON body carries), not the binary value below it.
/// So 2.675 gives 2.68 and 1.005 gives 1.01, although their doubles lie just below. An amount with
/// two decimals or fewer comes back unchanged (the same double), and so does one that is no number;
/// one that rounds to nothing is 0.0, never -0.0. The rule is `DecimalAmount`'s.
double roundedToMinorUnit(double amount);

} // namespace vorek
