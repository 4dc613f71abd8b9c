#pragma once
// Shows the wallet QR code as an image, with the instruction text under it.
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/QRCodeCellViewModel.hpp"

namespace vorek {

class QRCodeTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    QRCodeTableViewCell();

    std::weak_ptr<platform::ImageView> qrCodeImageView;
    std::weak_ptr<platform::Label> infoLabel;
    std::shared_ptr<QRCodeCellViewModel> viewModel;

    /// A code that yields no image leaves the image view empty; the row still shows.
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
};

} // namespace vorek
