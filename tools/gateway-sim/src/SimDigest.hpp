#pragma once
#include <string>

namespace gatewaysim {
/// Lower-case hexadecimal SHA-256 of `text`'s bytes.
std::string sha256Hex(const std::string& text);
/// Whether two hexadecimal digests are equal, ignoring letter case.
bool sameDigest(const std::string& a, const std::string& b);
} // namespace gatewaysim
