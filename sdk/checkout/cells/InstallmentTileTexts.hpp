#pragma once
// The texts both kinds of plan tile show, in their fixed formats.
#include <cstdint>
#include <string>

namespace vorek::installmenttile {

/// The localised "Pay the" / "full amount" text of the full-amount tile.
std::string fullAmountDuration();
/// "12 Months".
std::string months(std::int64_t count);
/// "91.67 EGP"; the word is part of the format, whatever the run's currency.
std::string amount(double value);
/// "10.0% Interest".
std::string interest(double percent);

} // namespace vorek::installmenttile
