/*
 * Makes images from bytes or from files in a bundle folder, reading only as much of the PNG or
 * JPEG header as gives the size; pixels are not decoded. Lookups by name go through a file cache
 * keyed by path, and fall back to keeping the raw bytes when the format is not recognised.
 */
#include "platform/uikit/Image.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/FileCache.hpp"
#include "platform/foundation/FileIO.hpp"

#include <filesystem>

namespace platform {
namespace {
std::uint32_t be32(const std::string& b, std::size_t at) {
    // The casts to unsigned char stop bytes of 0x80 and above from sign-extending into the higher
    // bits.
    return (std::uint32_t(static_cast<unsigned char>(b[at])) << 24) | (std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 16) |
           (std::uint32_t(static_cast<unsigned char>(b[at + 2])) << 8) | std::uint32_t(static_cast<unsigned char>(b[at + 3]));
}
std::uint32_t be16(const std::string& b, std::size_t at) {
    return (std::uint32_t(static_cast<unsigned char>(b[at])) << 8) | std::uint32_t(static_cast<unsigned char>(b[at + 1]));
}

std::optional<Size> pngSize(const std::string& b) {
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // The 24 bytes cover the 8-byte signature, the chunk length and type, then width at 16 and
    // height at 20, both big-endian.
    if (b.size() < 24 || b.compare(0, 8, signature) != 0 || b.compare(12, 4, "IHDR") != 0) return std::nullopt;
    return Size{double(be32(b, 16)), double(be32(b, 20))};
}

// Walks the segments after the two-byte start marker until a frame header (0xC0 to 0xC3) gives the
// size, with height stored before width. The loop bound covers the last byte read, at i + 8.
std::optional<Size> jpegSize(const std::string& b) {
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8) return std::nullopt;
    std::size_t i = 2;
    while (i + 9 < b.size()) {
        if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
        unsigned marker = static_cast<unsigned char>(b[i + 1]);
        std::uint32_t length = be16(b, i + 2);
        if (marker >= 0xC0 && marker <= 0xC3) return Size{double(be16(b, i + 7)), double(be16(b, i + 5))};
        // The length counts its own two bytes but not the marker, so a segment at 2 with length 16
        // puts the next one at 20.
        i += 2 + length;
    }
    return std::nullopt;
}
} // namespace

std::shared_ptr<Image> Image::fromData(const std::string& bytes) {
    auto size = pngSize(bytes);
    if (!size) size = jpegSize(bytes);
    if (!size) return nullptr;
    auto image = std::make_shared<Image>();
    image->size_ = *size;
    image->data_ = bytes;
    return image;
}

std::shared_ptr<Image> Image::named(const std::string& name, const std::shared_ptr<Bundle>& bundle) {
    return bundle ? named(name, bundle->bundlePath()) : nullptr;
}

std::shared_ptr<Image> Image::named(const std::string& name, const std::string& bundlePath) {
    // An empty name would make the first path tried the folder itself.
    if (name.empty() || bundlePath.empty()) return nullptr;
    for (const char* suffix : {"", ".png", "@2x.png", "@3x.png", ".jpg", ".pdf"}) {
        auto path = (std::filesystem::path(bundlePath) / (name + suffix)).string();
        // An image never changes once made: every view that shows it shares the one decoded.
        auto image = FileCache::get<Image>(path, [&]() -> std::shared_ptr<Image> {
            auto bytes = readFileBytes(path);
            if (!bytes) return nullptr;
            auto decoded = fromData(*bytes);
            if (!decoded) {
                // Vector artwork and other formats: kept by name, without a decoded size.
                decoded = std::make_shared<Image>();
                decoded->data_ = std::move(*bytes);
            }
            // This is the name as requested, without the suffix that matched.
            decoded->name_ = name;
            return decoded;
        });
        if (image) return image;
    }
    return nullptr;
}

std::string Image::description() const { return name_ ? "image " + *name_ : (hasContent() ? "image" : "empty image"); }

} // namespace platform
