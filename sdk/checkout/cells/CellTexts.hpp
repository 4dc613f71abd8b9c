#pragma once
// Number texts the checkout's rows share: a double in its shortest form, and an amount with two
// decimals and a currency code, both in the C locale whatever the device's.
#include <string>

namespace vorek {

/// The shortest decimal text that reads back as `value`, always with a fractional part: 25 gives
/// "25.0", 12.5 gives "12.5". Far outside ordinary amounts it switches to an exponent form.
std::string defaultDecimalText(double value);
/// `amount` with two decimals, a blank and `currency` ("150.00 EGP"); "- EGP" for an amount that
/// is not finite.
std::string amountText(double amount, const std::string& currency);
/// The run's currency code: the configured one, "EGP" when none is configured.
std::string runCurrency();

} // namespace vorek
