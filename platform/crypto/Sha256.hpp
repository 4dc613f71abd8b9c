#pragma once
// SHA-256 digests.
#include "platform/foundation/Data.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace platform {

/// The 32-byte SHA-256 digest of `bytes`.
Data sha256(const Data& bytes);
/// The same digest as a fixed array (no allocation).
std::array<std::uint8_t, 32> sha256Bytes(const Data& bytes);
/// The digest as 64 lower-case hexadecimal digits.
std::string sha256Hex(const Data& bytes);
/// Lower-case hexadecimal digits of `bytes`.
std::string hexString(const Data& bytes);

} // namespace platform
