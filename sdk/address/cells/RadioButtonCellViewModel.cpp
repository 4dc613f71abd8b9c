/*
 * Keeps the address type's code with the three option titles and works out which option the code
 * stands for.
 */
#include "sdk/address/cells/RadioButtonCellViewModel.hpp"

#include "platform/foundation/TextCase.hpp"
#include "sdk/core/ShippingConstants.hpp"

namespace vorek {

RadioButtonCellViewModel::RadioButtonCellViewModel(std::optional<std::string> addressType, std::optional<std::string> titleOptionA,
                                                   std::optional<std::string> titleOptionB, std::optional<std::string> titleOptionC)
    : addressType(std::move(addressType)), titleOptionA(std::move(titleOptionA)), titleOptionB(std::move(titleOptionB)),
      titleOptionC(std::move(titleOptionC)) {}

std::string RadioButtonCellViewModel::cellIdentifier() const { return "RadioButtonTableViewCell"; }

// The result is the place in EnumCases order, which the cell maps to its buttons, so reordering
// the cases would switch on the wrong one. For "work", the upper-cased "WORK" fails against the
// first case, position becomes 1, and the second case matches.
int RadioButtonCellViewModel::selectedIndex() const {
    const std::string code = platform::uppercased(addressType.value_or(""));
    int position = 0;
    for (auto value : EnumCases<AddressCode>::all) {
        if (code == rawValue(value)) return position;
        ++position;
    }
    return -1;
}

std::string RadioButtonCellViewModel::rowDescription() const {
    return "type=\"" + addressType.value_or("") + "\" selected=" + std::to_string(selectedIndex());
}

} // namespace vorek
