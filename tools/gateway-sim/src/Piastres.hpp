#pragma once
// The gateway prices in piastres (two decimals). An amount it reads from a body is rounded on its
// decimal value, the number as the JSON text writes it, half away from zero: 2.675 is 2.68 and
// 1.005 is 1.01, although their doubles lie just below. What it signs, charges and answers is that
// figure.
#include <string>

namespace gatewaysim {

/// `amount` rounded to the piastre on its shortest decimal text; unchanged when it has two
/// decimals or fewer, or is no number.
double roundedToPiastres(double amount);

/// "%.2f" of the amount so rounded: the amount as a signature text holds it.
std::string piastresText(double amount);

} // namespace gatewaysim
