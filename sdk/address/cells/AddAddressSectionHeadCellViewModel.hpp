#pragma once
// A title row that opens a group of the address form's fields; with a divider it sits lower.
#include "sdk/ui_base/SectionViewModel.hpp"

#include <string>

namespace vorek {

class AddAddressSectionHeadCellViewModel : public RowViewModel {
public:
    AddAddressSectionHeadCellViewModel(std::string title, bool hasDivider);

    std::string labelTitle;
    /// Shows the divider above the title and moves the title down.
    bool hasDivider;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
};

} // namespace vorek
