#pragma once
// Images: named from a bundle folder, decoded from bytes (PNG and JPEG headers give the size), or
// empty (an image object with no content).
#include "platform/uikit/Geometry.hpp"
#include "platform/uikit/Object.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Bundle;

class Image : public Object {
public:
    /// The image file `name` (with ".png", "@2x.png", "@3x.png", ".jpg" or ".pdf" tried in turn)
    /// in the folder `bundlePath`; null when there is none or it cannot be read.
    static std::shared_ptr<Image> named(const std::string& name, const std::string& bundlePath);
    /// The image `name` in `bundle`; null without a bundle or image.
    static std::shared_ptr<Image> named(const std::string& name, const std::shared_ptr<Bundle>& bundle);
    /// An image decoded from `bytes`; null when they are no image.
    static std::shared_ptr<Image> fromData(const std::string& bytes);
    /// An image with no content.
    static std::shared_ptr<Image> empty() { return std::make_shared<Image>(); }

    /// The name the image was loaded under, if any.
    const std::optional<std::string>& name() const { return name_; }
    Size size() const { return size_; }
    bool hasContent() const { return !data_.empty(); }
    const std::string& data() const { return data_; }
    std::string description() const override;

private:
    std::optional<std::string> name_;
    Size size_;
    std::string data_;
};

} // namespace platform
