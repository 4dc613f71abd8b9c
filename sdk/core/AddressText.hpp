#pragma once
// The joined address text of a saved address: parts joined by one blank, "$#!$" and one blank,
// an absent part as empty text; read back by splitting at the bare separator, parts untrimmed.
#include <optional>
#include <string>
#include <vector>

namespace vorek::address_text {

/// Joins the parts in order; nothing is trimmed or escaped.
std::string join(const std::vector<std::optional<std::string>>& parts);
/// Splits at every "$#!$": n separators give n+1 parts.
std::vector<std::string> split(const std::string& text);
/// `text` with every "$#!$" replaced by ",".
std::string toDisplay(const std::string& text);

} // namespace vorek::address_text
