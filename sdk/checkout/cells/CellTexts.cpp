#include "sdk/checkout/cells/CellTexts.hpp"

#include "sdk/core/Extensions.hpp"

#include "sdk/core/Constants.hpp"
#include "sdk/core/MinorUnit.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vorek {

std::string defaultDecimalText(double value) { return decimalDescription(value); }

std::string amountText(double amount, const std::string& currency) {
    // An amount that is no number is shown as none, never as "nan" or "inf".
    if (!std::isfinite(amount)) return "- " + currency;
    char buffer[400];  // the widest double in "%.2f" takes 312 characters
    // Rounded on the decimal value first, as every amount charged is: 2.675 shows as 2.68.
    std::snprintf(buffer, sizeof buffer, "%.2f", roundedToMinorUnit(amount));
    return std::string(buffer) + " " + currency;
}

std::string runCurrency() {
    return VorekSDKConfigurationManager::shared()->currency.value_or(Currency::egp);
}

} // namespace vorek
