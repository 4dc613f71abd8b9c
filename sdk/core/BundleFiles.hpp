#pragma once
// Reading data files that ship in the library's bundle.
#include "platform/foundation/Data.hpp"

#include <optional>
#include <string>

namespace vorek {

/// The whole content of "<name>.json" in the library's bundle; nothing when the bundle or the
/// file is missing or cannot be read.
std::optional<platform::Data> loadJsonDataFromFile(const std::string& name);

} // namespace vorek
