/*
 * Builds the QR row's description, which says whether a code is held without printing it.
 */
#include "sdk/checkout/cells/QRCodeCellViewModel.hpp"

#include "sdk/checkout/cells/RowText.hpp"

namespace vorek {

std::string QRCodeCellViewModel::rowDescription() const {
    return std::string("qr=") + (walletQr().empty() ? "none" : "present") + " " + rowtext::quoted("info", info);
}

} // namespace vorek
