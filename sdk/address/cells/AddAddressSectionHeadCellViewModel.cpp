/*
 * Holds a section head's title and divider flag, names the cell that shows them, and describes
 * both as text, such as title="Home" divider=true.
 */
#include "sdk/address/cells/AddAddressSectionHeadCellViewModel.hpp"

namespace vorek {

AddAddressSectionHeadCellViewModel::AddAddressSectionHeadCellViewModel(std::string title, bool hasDivider)
    : labelTitle(std::move(title)), hasDivider(hasDivider) {}

std::string AddAddressSectionHeadCellViewModel::cellIdentifier() const { return "AddAddressSectionHeadTableViewCell"; }

std::string AddAddressSectionHeadCellViewModel::rowDescription() const {
    return "title=\"" + labelTitle + "\" divider=" + (hasDivider ? "true" : "false");
}

} // namespace vorek
