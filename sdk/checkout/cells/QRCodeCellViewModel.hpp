#pragma once
// The QR screen's first row: the wallet QR code as an image, and an instruction text.
#include "sdk/ui_base/SectionViewModel.hpp"

#include <optional>
#include <string>

namespace vorek {

class QRCodeCellViewModel : public RowViewModel {
public:
    QRCodeCellViewModel(std::optional<std::string> qrCode, std::optional<std::string> info)
        : qrCode(std::move(qrCode)), info(std::move(info)) {}

    /// A data URL: a prefix, a comma, the Base64 of the image.
    std::optional<std::string> qrCode;
    std::optional<std::string> info;

    /// `qrCode`, or the empty text.
    virtual std::string walletQr() const { return qrCode.value_or(""); }

    std::string cellIdentifier() const override { return "QRCodeTableViewCell"; }
    std::string rowDescription() const override;
};

} // namespace vorek
