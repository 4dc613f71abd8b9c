#pragma once
// Base64 (standard alphabet, padded).
#include "platform/foundation/Data.hpp"

#include <optional>
#include <string>

namespace platform {

/// The Base64 text of `bytes`.
std::string base64Encode(const Data& bytes);
/// The bytes of a Base64 text; none when it is not valid Base64.
std::optional<Data> base64Decode(const std::string& text);
/// The bytes of a Base64 text, skipping every character outside the Base64 alphabet (line
/// breaks, spaces); none when what remains is not valid Base64.
std::optional<Data> base64DecodeIgnoringUnknown(const std::string& text);

} // namespace platform
