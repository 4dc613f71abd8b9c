/*
 * Holds a next-action row's two optional texts and describes them for display as text, where an
 * absent one reads the same as an empty one.
 */
#include "sdk/address/cells/NextActionCellViewModel.hpp"

namespace vorek {

NextActionCellViewModel::NextActionCellViewModel(std::optional<std::string> title, std::optional<std::string> subTitle)
    : title(std::move(title)), subTitle(std::move(subTitle)) {}

std::string NextActionCellViewModel::cellIdentifier() const { return "NextActionTableViewCell"; }

std::string NextActionCellViewModel::rowDescription() const {
    return "title=\"" + title.value_or("") + "\" subtitle=\"" + subTitle.value_or("") + "\"";
}

} // namespace vorek
