/*
 * Gives the wallet options row its cell name, a one-line description and the position of the
 * picked button, which is worked out from the stored choice at each call.
 */
#include "sdk/checkout/cells/WalletPaymentOptionsCellViewModel.hpp"

namespace vorek {

WalletPaymentOptionsCellViewModel::WalletPaymentOptionsCellViewModel(std::optional<std::string> a,
                                                                     std::optional<std::string> b,
                                                                     std::optional<WalletPaymentMethods> selected)
    : titleOptionA(std::move(a)), titleOptionB(std::move(b)), selectedWalletPaymentMethod(selected) {}

std::string WalletPaymentOptionsCellViewModel::cellIdentifier() const { return "WalletPaymentOptionsTableViewCell"; }

// An absent title reads the same as an empty one: titles "Send" and absent with scanQR picked give
// optionA="Send" optionB="" selectedIndex=1.
std::string WalletPaymentOptionsCellViewModel::rowDescription() const {
    return "optionA=\"" + titleOptionA.value_or("") + "\" optionB=\"" + titleOptionB.value_or("") +
           "\" selectedIndex=" + std::to_string(selectedIndex());
}

int WalletPaymentOptionsCellViewModel::selectedIndex() const {
    // An empty optional equals neither value, so no pick falls through to -1.
    if (selectedWalletPaymentMethod == WalletPaymentMethods::notification) return 0;
    if (selectedWalletPaymentMethod == WalletPaymentMethods::scanQR) return 1;
    return -1;
}

} // namespace vorek
