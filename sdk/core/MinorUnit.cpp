/*
 * Wraps the amount in a temporary `DecimalAmount`, which does the rounding.
 */
#include "sdk/core/MinorUnit.hpp"

#include "sdk/core/DecimalAmount.hpp"

namespace vorek {

double roundedToMinorUnit(double amount) { return DecimalAmount(amount).roundedToMinorUnit(); }

} // namespace vorek
