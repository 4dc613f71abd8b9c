#pragma once
// The identifiers of the storyboard scenes the library creates its screens from.
#include <string>

namespace vorek {

struct ViewControllerIdentifier {
    static inline const std::string paymentDetails = "PaymentDetailsViewController";
    static inline const std::string addCard = "AddCardViewController";
    static inline const std::string savedCards = "SavedCardsViewController";
    static inline const std::string addressManager = "AddressListViewController";
    static inline const std::string addAddress = "AddAddressViewController";
    static inline const std::string nearbyAddresses = "NearbyAddressViewController";
    static inline const std::string mapVC = "MapViewController";
    static inline const std::string selectdeliveryLocations = "SelectDeliveryLocationViewController";
    static inline const std::string cartDetails = "CartDetailsViewController";
    /// Not the class name: the scene's class is MyPointsNewViewController.
    static inline const std::string myPoints = "MyPointsViewController";
    static inline const std::string createVoucher = "CreateVoucherViewController";
    /// The pop-up backdrop of the "Main" storyboard.
    static inline const std::string xibHandler = "XIBHandlerViewController";
    /// The delete pop-up of the "Main" storyboard.
    static inline const std::string deletePopUp = "DeletePopUpViewController";
    /// The two picker scenes of the "Main" storyboard.
    static inline const std::string pickerVC = "PickerViewController";
    static inline const std::string pickerItemVC = "PickerItemViewController";
    static inline const std::string paymentReceipt = "PaymentReceiptViewController";
    static inline const std::string qrCode = "QRCodeViewController";
    static inline const std::string voucherPopUp = "CreateVoucherPopUpViewController";
};

} // namespace vorek
