#pragma once
// The identifiers of the storyboard scenes the library creates its screens from.
#include <string>

namespace vorek {

struct ViewControllerIdentifier {
    static const std::string paymentDetails;
    static const std::string addCard;
    static const std::string savedCards;
    static const std::string addressManager;
    static const std::string addAddress;
    static const std::string nearbyAddresses;
    static const std::string mapVC;
    static const std::string selectdeliveryLocations;
    static const std::string cartDetails;
    /// Not the class name: the scene's class is MyPointsNewViewController.
    static const std::string myPoints;
    static const std::string createVoucher;
    /// The pop-up backdrop of the "Main" storyboard.
    static const std::string xibHandler;
    /// The delete pop-up of the "Main" storyboard.
    static const std::string deletePopUp;
    /// The two picker scenes of the "Main" storyboard.
    static const std::string pickerVC;
    static const std::string pickerItemVC;
    static const std::string paymentReceipt;
    static const std::string qrCode;
    static const std::string voucherPopUp;
};

} // namespace vorek
