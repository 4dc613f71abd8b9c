#pragma once
// The library's one parser of colour texts ("#44B0A0", "016891", "0x44B0A0").
#include "platform/uikit/Color.hpp"

#include <cstdint>
#include <string>

namespace vorek {

/// The opaque colour of a colour text: red, green and blue from bits 16-23, 8-15 and 0-7 of
/// its number. Never fails; a text without hex digits is black.
platform::Color colorFromHexString(const std::string& text);

} // namespace vorek
