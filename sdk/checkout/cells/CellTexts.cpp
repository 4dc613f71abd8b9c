#include "sdk/checkout/cells/CellTexts.hpp"

#include "sdk/core/Constants.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vorek {

std::string defaultDecimalText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0.0";
    std::string text(buffer, end);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string amountText(double amount, const std::string& currency) {
    char buffer[400];  // the widest double in "%.2f" takes 312 characters
    std::snprintf(buffer, sizeof buffer, "%.2f", amount);
    return std::string(buffer) + " " + currency;
}

std::string runCurrency() {
    return VorekSDKConfigurationManager::shared()->currency.value_or(Currency::egp);
}

} // namespace vorek
