#pragma once
// Fixed texts of card management: storyboard identifiers of the library's screens, the query
// keys of the card-token URLs, the saved-card cell's name and the saved-card brand names.
#include "sdk/core/RawValue.hpp"

#include <string>

namespace vorek {

/// Storyboard identifiers of the screens the library instantiates.
struct ViewControllerIdentifier {
    static inline const std::string addCard = "AddCardViewController";
    static inline const std::string paymentDetails = "PaymentDetailsViewController";
    static inline const std::string addressManager = "AddressListViewController";
    static inline const std::string addAddress = "AddAddressViewController";
    static inline const std::string nearbyAddresses = "NearbyAddressViewController";
    static inline const std::string savedCards = "SavedCardsViewController";
    static inline const std::string pickerVC = "PickerViewController";
    static inline const std::string pickerItemVC = "PickerItemViewController";
    static inline const std::string xibHandler = "XIBHandlerViewController";
    static inline const std::string deletePopUp = "DeletePopUpViewController";
    static inline const std::string cartDetails = "CartDetailsViewController";
    static inline const std::string mapVC = "MapViewController";
    static inline const std::string selectdeliveryLocations = "SelectDeliveryLocationViewController";
    static inline const std::string paymentReceipt = "PaymentReceiptViewController";
    static inline const std::string qrCode = "QRCodeViewController";
    /// Not the class name: the scene's class is MyPointsNewViewController.
    static inline const std::string myPoints = "MyPointsViewController";
    static inline const std::string createVoucher = "CreateVoucherViewController";
    static inline const std::string voucherPopUp = "CreateVoucherPopUpViewController";
};

/// Query keys of the card-list and card-delete URLs.
enum class CardTokenizationAPIKeys { merchantCode, customerProfileId, signature, cardToken };
std::string rawValue(CardTokenizationAPIKeys key);
template <>
struct EnumCases<CardTokenizationAPIKeys> {
    static constexpr CardTokenizationAPIKeys all[] = {
        CardTokenizationAPIKeys::merchantCode, CardTokenizationAPIKeys::customerProfileId,
        CardTokenizationAPIKeys::signature, CardTokenizationAPIKeys::cardToken};
};

/// The saved-card cell: nib name and reuse identifier.
struct CardTableCells {
    static inline const std::string savedCards = "SavedCardsTableViewCell";
};

/// Brand names the gateway writes into a saved card's brand.
enum class CardBrands { masterCard, visa, mirtals };
std::string rawValue(CardBrands brand);
template <>
struct EnumCases<CardBrands> {
    static constexpr CardBrands all[] = {CardBrands::masterCard, CardBrands::visa, CardBrands::mirtals};
};

} // namespace vorek
