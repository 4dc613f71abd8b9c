/*
 * Turns one saved address record into the texts, cell identifier and tap reports behind its card.
 * The text getters read the shared `address` afresh on every call and keep no copy, so a change to
 * the record shows the next time they are asked. A missing record or field gives an empty string
 * rather than an error. Edit and delete pass through to handlers that the owner sets after
 * construction.
 */
#include "sdk/address/cells/AddressDetailCellViewModel.hpp"

#include "sdk/core/Localized.hpp"

namespace vorek {

AddressDetailCellViewModel::AddressDetailCellViewModel(std::shared_ptr<AddressList> address, int index)
    : address(std::move(address)), index(index) {}

bool AddressDetailCellViewModel::isDefaultAddress() const { return address && address->isDefaultAddress.value_or(false); }

std::string AddressDetailCellViewModel::name() const { return address ? address->receiverName.value_or("") : ""; }

std::string AddressDetailCellViewModel::phoneNumber() const { return address ? address->receiverMobile.value_or("") : ""; }

std::string AddressDetailCellViewModel::userAddress() const { return address ? address->address.value_or("") : ""; }

// Both the record and its area must be present before the name is asked for; `city` and
// `addressType` follow the same pattern.
std::string AddressDetailCellViewModel::area() const {
    return address && address->area ? address->area->nameToDisplay() : "";
}

std::string AddressDetailCellViewModel::city() const {
    return address && address->city ? address->city->nameToDisplay() : "";
}

std::string AddressDetailCellViewModel::addressType() const {
    return address && address->addressType ? address->addressType->nameToDisplay() : "";
}

std::string AddressDetailCellViewModel::completeAddress() const { return address ? address->addressToDisplay() : ""; }

// The default flag wins over the number. The index is printed as given, with nothing added: 2 ends
// the title in "2", and 0 in "0".
std::string AddressDetailCellViewModel::addressTitle() const {
    if (isDefaultAddress()) return Localized::getString("default_address");
    return Localized::getString("address") + " " + std::to_string(index);
}

std::string AddressDetailCellViewModel::cellIdentifier() const { return "AddressDetailTableViewCell"; }

std::string AddressDetailCellViewModel::rowDescription() const {
    return "title=\"" + addressTitle() + "\" name=\"" + name() + "\" phone=\"" + phoneNumber() + "\" address=\"" +
           completeAddress() + "\"";
}

// The address comes from the passed row but the handler from this object. The parameter `index`
// hides the member, so the position reported is the caller's, not the one in the title.
void AddressDetailCellViewModel::editAddressTapped(const std::shared_ptr<AddressDetailCellViewModel>& viewModel, int index) {
    if (!viewModel || !viewModel->address || !didSelectEditAddress) return;
    didSelectEditAddress(viewModel->address, index);
}

void AddressDetailCellViewModel::deleteAddressTapped(const std::shared_ptr<AddressDetailCellViewModel>& viewModel, int index) {
    if (!viewModel || !viewModel->address || !didSelectDeleteAddress) return;
    didSelectDeleteAddress(viewModel->address, index);
}

} // namespace vorek
