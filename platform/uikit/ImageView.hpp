#pragma once
// An image view.
#include "platform/uikit/Image.hpp"
#include "platform/uikit/View.hpp"

namespace platform {

enum class ContentMode { scaleToFill, scaleAspectFit, scaleAspectFill, center };

class ImageView : public View {
public:
    // An image view takes no touches unless enabled: a finger on it reaches the view beneath.
    ImageView() { userInteractionEnabled = false; }
    explicit ImageView(Rect frame) : View(frame) { userInteractionEnabled = false; }
    explicit ImageView(std::shared_ptr<Image> image) : image_(std::move(image)) { userInteractionEnabled = false; }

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
