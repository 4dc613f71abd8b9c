/*
 * Supplies the texts and the selection mark of one saved address in the pop-up, and reports a tap
 * on it. Missing data becomes an empty text or -1, and the address record is read again at each
 * call. Tapping does not alter selectedAddress, so the mark stays as it is until the rows are
 * built anew.
 */
#include "sdk/address/cells/SelectAddressCellViewModel.hpp"

#include "sdk/ui_base/GlobalHelpers.hpp"

namespace vorek {

SelectAddressCellViewModel::SelectAddressCellViewModel(std::shared_ptr<AddressList> address, std::int64_t index,
                                                       std::shared_ptr<AddressList> selectedAddress)
    : address(std::move(address)), selectedAddress(std::move(selectedAddress)), index(index) {}

std::string SelectAddressCellViewModel::name() const { return address ? address->receiverName.value_or("") : ""; }

std::string SelectAddressCellViewModel::userAddress() const { return address ? address->address.value_or("") : ""; }

std::string SelectAddressCellViewModel::area() const { return address && address->area ? address->area->nameToDisplay() : ""; }

std::string SelectAddressCellViewModel::city() const { return address && address->city ? address->city->nameToDisplay() : ""; }

// The blank is added whatever the parts hold: without an area the text starts with it, and without
// a city it ends with it.
std::string SelectAddressCellViewModel::completeAddress() const { return area() + " " + city(); }

std::int64_t SelectAddressCellViewModel::selectedId() const { return selectedAddress && selectedAddress->id ? *selectedAddress->id : -1; }

std::int64_t SelectAddressCellViewModel::id() const { return address && address->id ? *address->id : -1; }

// cellImage() and rowDescription() both ask here, so the mark and the description agree. Ids are
// compared, not pointers, so separate copies of one address match.
bool SelectAddressCellViewModel::isSelected() const { return id() == selectedId(); }

std::shared_ptr<platform::Image> SelectAddressCellViewModel::cellImage() const {
    return ImageClass::getImage(isSelected() ? "selected_card" : "unselected_card");
}

std::string SelectAddressCellViewModel::cellIdentifier() const { return "SelectAddressTableViewCell"; }

std::string SelectAddressCellViewModel::rowDescription() const {
    return "address=\"" + userAddress() + "\" area=\"" + completeAddress() + "\" selected=" + (isSelected() ? "true" : "false");
}

void SelectAddressCellViewModel::selectAddressAction() {
    if (address && didSelectAddress) didSelectAddress(address, index);
}

} // namespace vorek
