#pragma once
// Whole-file reads and writes.
#include "platform/foundation/Data.hpp"

#include <optional>
#include <string>

namespace platform {

/// The whole content of the regular file at `path`; none when it cannot be read.
std::optional<Data> readFileBytes(const std::string& path);
/// Writes `bytes` to `path`, replacing the file; false when it cannot be written.
bool writeFileBytes(const std::string& path, const Data& bytes);

} // namespace platform
