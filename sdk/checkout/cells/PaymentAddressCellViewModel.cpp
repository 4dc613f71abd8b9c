/*
 * Supplies the delivery row's texts from an address that may be missing, and decides from the
 * shared launch data whether it can be changed.
 */
#include "sdk/checkout/cells/PaymentAddressCellViewModel.hpp"

#include "sdk/checkout/cells/RowText.hpp"
#include "sdk/core/SDKInitializeModel.hpp"

namespace vorek {

std::string PaymentAddressCellViewModel::addressToDisplay() const { return address ? address->addressToDisplay() : ""; }

std::string PaymentAddressCellViewModel::userName() const {
    // A missing address and an address without a receiver name both give the empty text.
    return address ? address->receiverName.value_or("") : std::string();
}

std::string PaymentAddressCellViewModel::phoneNumber() const {
    return address ? address->receiverMobile.value_or("") : std::string();
}

// The separator is added in any case, so two empty parts give ", ".
std::string PaymentAddressCellViewModel::userDetails() const { return userName() + ", " + phoneNumber(); }

// The launch data is read at each call and not stored, so a cell shows the state at the time of
// its setup.
bool PaymentAddressCellViewModel::isChangeable() const { return SDKInitializeModel::shared()->shippingAddress == nullptr; }

std::string PaymentAddressCellViewModel::rowDescription() const {
    return rowtext::quoted("address", addressToDisplay()) + " " + rowtext::quoted("receiver", userDetails()) + " " +
           rowtext::flag("changeable", isChangeable());
}

} // namespace vorek
