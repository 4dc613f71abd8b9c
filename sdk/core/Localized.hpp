#pragma once
// Localised texts of the library's string table "Target".
#include <string>

namespace vorek {

class Localized {
public:
    /// The text of `key` in the localisation the platform chose for the library's bundle; the key
    /// itself when the table, the bundle or the entry is missing.
    static std::string getString(const std::string& key);
};

} // namespace vorek
