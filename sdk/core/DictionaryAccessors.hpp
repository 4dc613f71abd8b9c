#pragma once
// Reading untyped dictionary entries (parsed JSON objects) as text.
#include "platform/foundation/Json.hpp"

#include <string>

namespace vorek {

/// The entry `key` of `dictionary` as text: empty for a missing key, a null or a non-object
/// dictionary; a text unchanged; a number in its shortest decimal form (true/false as 1/0); any
/// other value its JSON text.
std::string objectForKeyAsString(const platform::Json& dictionary, const std::string& key);

} // namespace vorek
