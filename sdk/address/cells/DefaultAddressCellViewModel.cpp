/*
 * Supplies the default-address row's mark image and passes its flag to the owner's callback. Both
 * read `isDefaultAddress` as it stands, so whoever changes the flag must do so before asking for
 * the image or reporting.
 */
#include "sdk/address/cells/DefaultAddressCellViewModel.hpp"

#include "sdk/ui_base/GlobalHelpers.hpp"

namespace vorek {

DefaultAddressCellViewModel::DefaultAddressCellViewModel(std::optional<std::string> title, bool isDefaultAddress)
    : title(std::move(title)), isDefaultAddress(isDefaultAddress) {}

std::string DefaultAddressCellViewModel::cellIdentifier() const { return "DefaultAddressTableViewCell"; }

std::shared_ptr<platform::Image> DefaultAddressCellViewModel::cellImage() const {
    return ImageClass::getImage(isDefaultAddress ? "selected_card" : "unselected_card");
}

void DefaultAddressCellViewModel::toggleDefaultAddressAction() {
    // The callback is optional; without one the flag still holds the choice for a later read.
    if (didSelectDefaultAddress) didSelectDefaultAddress(isDefaultAddress);
}

std::string DefaultAddressCellViewModel::rowDescription() const {
    return "title=\"" + title.value_or("") + "\" default=" + (isDefaultAddress ? "true" : "false");
}

} // namespace vorek
