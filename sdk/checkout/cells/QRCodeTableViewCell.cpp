/*
 * Builds the QR row's two subviews in code and fills them from its view model. The content view
 * holds the subviews, while the cell keeps weak references that setup locks before each use.
 */
#include "sdk/checkout/cells/QRCodeTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Extensions.hpp"

PLATFORM_REGISTER_CLASS(vorek::QRCodeTableViewCell)

namespace vorek {

QRCodeTableViewCell::QRCodeTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 300));
    auto image = std::make_shared<platform::ImageView>(platform::Rect(87, 16, 200, 200));
    image->contentMode = platform::ContentMode::scaleAspectFit;
    auto label = std::make_shared<platform::Label>(platform::Rect(16, 228, 343, 56));
    label->numberOfLines = 0;
    label->textAlignment = platform::TextAlignment::center;
    contentView()->addSubview(image);
    contentView()->addSubview(label);
    qrCodeImageView = image;
    infoLabel = label;
}

void QRCodeTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<QRCodeCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    if (auto image = qrCodeImageView.lock()) {
        auto bytes = imageDataFromBase64String(model->walletQr());
        // Assigned even when decoding gave nothing, so a cell that is set up again does not go on
        // showing its earlier code.
        image->setImage(bytes ? platform::Image::fromData(*bytes) : nullptr);
    }
    if (auto label = infoLabel.lock()) label->setText(model->info);
}

} // namespace vorek
