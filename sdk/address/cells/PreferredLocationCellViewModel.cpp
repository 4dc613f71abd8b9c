/*
 * Exposes a place suggestion's two texts, empty when the suggestion or the text is missing, and
 * reports the choice of it through a callback.
 */
#include "sdk/address/cells/PreferredLocationCellViewModel.hpp"

namespace vorek {

PreferredLocationCellViewModel::PreferredLocationCellViewModel(std::shared_ptr<SearchAddressModel> address)
    : address(std::move(address)) {}

std::string PreferredLocationCellViewModel::location_name() const { return address ? address->location_name.value_or("") : ""; }

std::string PreferredLocationCellViewModel::secondary_text() const { return address ? address->secondary_text.value_or("") : ""; }

std::string PreferredLocationCellViewModel::cellIdentifier() const { return "PreferredLocationTableViewCell"; }

std::string PreferredLocationCellViewModel::rowDescription() const {
    return "name=\"" + location_name() + "\" secondary=\"" + secondary_text() + "\"";
}

// Passes on the shared suggestion object itself, not the two texts, so the receiver can read its
// other data too.
void PreferredLocationCellViewModel::selectAddressAction() {
    if (!address || !didSelectAddress) return;
    didSelectAddress(address);
}

} // namespace vorek
