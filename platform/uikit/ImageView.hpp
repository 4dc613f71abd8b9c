#pragma once
// An image view.
#include "platform/uikit/Image.hpp"
#include "platform/uikit/View.hpp"

namespace platform {

enum class ContentMode { scaleToFill, scaleAspectFit, scaleAspectFill, center };

class ImageView : public View {
public:
    using View::View;
    explicit ImageView(std::shared_ptr<Image> image) : image_(std::move(image)) {}

    std::shared_ptr<Image> image() const { return image_; }
    void setImage(std::shared_ptr<Image> image) {
        image_ = std::move(image);
        invalidateIntrinsicContentSize();
    }
    ContentMode contentMode = ContentMode::scaleToFill;
    std::optional<Color> tintColor;
    Size intrinsicContentSize() override { return image_ ? image_->size() : Size{NoIntrinsicMetric, NoIntrinsicMetric}; }

private:
    std::shared_ptr<Image> image_;
};

} // namespace platform
