/*
 * Turns a saved address into the texts, ids and mark that a card shows, with an empty text or -1
 * standing in for missing data. The texts are read from the shared address record at each call,
 * not cached. The selection is a comparison of two ids, and a tap is only reported through
 * didSelectAddress: the row does not change selectedAddress itself.
 */
#include "sdk/address/cells/NearbyAddressCellViewModel.hpp"

#include "sdk/core/Localized.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

namespace vorek {

NearbyAddressCellViewModel::NearbyAddressCellViewModel(std::shared_ptr<AddressList> address, std::int64_t index,
                                                       std::shared_ptr<AddressList> selectedAddress)
    : address(std::move(address)), selectedAddress(std::move(selectedAddress)), index(index) {}

bool NearbyAddressCellViewModel::isDefaultAddress() const { return address && address->isDefault.value_or(false); }

std::string NearbyAddressCellViewModel::name() const { return address ? address->receiverName.value_or("") : ""; }

std::string NearbyAddressCellViewModel::phoneNumber() const { return address ? address->receiverMobile.value_or("") : ""; }

std::string NearbyAddressCellViewModel::userAddress() const { return address ? address->address.value_or("") : ""; }

std::string NearbyAddressCellViewModel::area() const { return address && address->area ? address->area->nameToDisplay() : ""; }

std::string NearbyAddressCellViewModel::city() const { return address && address->city ? address->city->nameToDisplay() : ""; }

std::string NearbyAddressCellViewModel::addressType() const {
    return address && address->addressType ? address->addressType->namePrimaryLang.value_or("") : "";
}

std::string NearbyAddressCellViewModel::completeAddress() const { return address ? address->addressToDisplay() : ""; }

// The index is used as given, and a default address does not shift the others: if the row with
// index 2 is the default, its neighbours still read as numbers 1 and 3.
std::string NearbyAddressCellViewModel::addressTitle() const {
    if (isDefaultAddress()) return Localized::getString("default_address");
    return Localized::getString("address") + " " + std::to_string(index);
}

std::int64_t NearbyAddressCellViewModel::selectedAddressId() const {
    return selectedAddress && selectedAddress->id ? *selectedAddress->id : -1;
}

std::int64_t NearbyAddressCellViewModel::id() const { return address && address->id ? *address->id : -1; }

// Compares ids, not pointers, so two separate records of one address match. rowDescription()
// repeats this comparison; change both together.
std::shared_ptr<platform::Image> NearbyAddressCellViewModel::cellImage() const {
    return ImageClass::getImage(selectedAddressId() == id() ? "selected_card" : "unselected_card");
}

// Matches the class name of the cell whose setup() accepts this row type.
std::string NearbyAddressCellViewModel::cellIdentifier() const { return "NearbyAddressDetailTableViewCell"; }

std::string NearbyAddressCellViewModel::rowDescription() const {
    return "title=\"" + addressTitle() + "\" name=\"" + name() + "\" address=\"" + completeAddress() +
           "\" selected=" + (selectedAddressId() == id() ? "true" : "false");
}

void NearbyAddressCellViewModel::addressSelectionTapped() {
    if (address && didSelectAddress) didSelectAddress(address);
}

} // namespace vorek
