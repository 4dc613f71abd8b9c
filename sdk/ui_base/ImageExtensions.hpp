#pragma once
// Images made from text the gateway sends.
#include "platform/uikit/Image.hpp"

#include <memory>
#include <string>

namespace vorek {

/// The image whose bytes are the Base64 data between the first comma of `text` and the next comma
/// (or the end), as in "data:image/png;base64,iVBOR..."; characters outside the Base64 alphabet are
/// skipped. Null (no picture) without a comma, without valid data or when the bytes are no image.
std::shared_ptr<platform::Image> imageFromBase64String(const std::string& text);

} // namespace vorek
