#include "sdk/checkout/cells/InstallmentTileTexts.hpp"

#include "sdk/checkout/cells/DecimalText.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/MinorUnit.hpp"

#include <cmath>
#include <cstdio>

namespace vorek::installmenttile {

std::string fullAmountDuration() { return Localized::getString("Pay the \nfull amount"); }

std::string months(std::int64_t count) { return std::to_string(count) + " Months"; }

std::string amount(double value) {
    return (std::isfinite(value) ? DecimalText::fixed(roundedToMinorUnit(value), 2) : "-") + " EGP";
}

std::string interest(double percent) {
    std::string rate = std::isfinite(percent) ? DecimalText::fixed(percent, 1) : "-";
    // A rate a hair under zero (monthly amounts rounded down to the cent) is no interest at all.
    if (rate == "-0.0") rate = "0.0";
    return rate + "% Interest";
}

} // namespace vorek::installmenttile
