/*
 * Turns the gateway's text into bytes, then the bytes into an image; without bytes no decoding is
 * tried.
 */
#include "sdk/ui_base/ImageExtensions.hpp"

#include "sdk/core/Extensions.hpp"

namespace vorek {

std::shared_ptr<platform::Image> imageFromBase64String(const std::string& text) {
    auto bytes = imageDataFromBase64String(text);
    return bytes ? platform::Image::fromData(*bytes) : nullptr;
}

} // namespace vorek
