#pragma once
// Letter case of texts by the full Unicode rules, independent of the device's locale.
#include <string>

namespace platform {

/// `text` (UTF-8) in upper case by the root locale's full mapping ("ß" becomes "SS"); the text
/// unchanged when it is not valid UTF-8.
std::string uppercased(const std::string& text);

} // namespace platform
