/*
 * Gives the scene identifiers their texts. A text must match the identifier set in the storyboard
 * letter for letter, while the member name is free to differ from it. As static strings of one
 * translation unit, they may not be constructed yet when another unit's static initialiser runs,
 * so read them only after start-up.
 */
#include "sdk/core/ViewControllerIdentifier.hpp"

namespace vorek {

// Defined here once: an inline definition would be constructed again in every translation unit
// that reads it.
const std::string ViewControllerIdentifier::paymentDetails = "PaymentDetailsViewController";
const std::string ViewControllerIdentifier::addCard = "AddCardViewController";
const std::string ViewControllerIdentifier::savedCards = "SavedCardsViewController";
// Member name and text differ here, so search for AddressListViewController to find the scene.
const std::string ViewControllerIdentifier::addressManager = "AddressListViewController";
const std::string ViewControllerIdentifier::addAddress = "AddAddressViewController";
const std::string ViewControllerIdentifier::nearbyAddresses = "NearbyAddressViewController";
const std::string ViewControllerIdentifier::mapVC = "MapViewController";
const std::string ViewControllerIdentifier::selectdeliveryLocations = "SelectDeliveryLocationViewController";
const std::string ViewControllerIdentifier::cartDetails = "CartDetailsViewController";
const std::string ViewControllerIdentifier::myPoints = "MyPointsViewController";
const std::string ViewControllerIdentifier::createVoucher = "CreateVoucherViewController";
const std::string ViewControllerIdentifier::xibHandler = "XIBHandlerViewController";
const std::string ViewControllerIdentifier::deletePopUp = "DeletePopUpViewController";
const std::string ViewControllerIdentifier::pickerVC = "PickerViewController";
const std::string ViewControllerIdentifier::pickerItemVC = "PickerItemViewController";
const std::string ViewControllerIdentifier::paymentReceipt = "PaymentReceiptViewController";
const std::string ViewControllerIdentifier::qrCode = "QRCodeViewController";
// Differs from the text of createVoucher only by the PopUp in the middle, so the two are easily
// confused.
const std::string ViewControllerIdentifier::voucherPopUp = "CreateVoucherPopUpViewController";

} // namespace vorek
