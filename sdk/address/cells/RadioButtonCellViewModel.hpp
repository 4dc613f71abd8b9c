#pragma once
// The address form's address-type row: three options (home, work, other) of which one is on.
// The row holds the chosen type as its code ("HOME", "WORK", "OTHER"), whatever language the
// options' titles are in, so the form saves the same type and type id in every language.
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

class RadioButtonCellViewModel : public RowViewModel {
public:
    RadioButtonCellViewModel(std::optional<std::string> addressType, std::optional<std::string> titleOptionA,
                             std::optional<std::string> titleOptionB, std::optional<std::string> titleOptionC);

    /// The chosen type's code, as the form passes it or as the customer's tap set it.
    std::optional<std::string> addressType;
    std::optional<std::string> titleOptionA;
    std::optional<std::string> titleOptionB;
    std::optional<std::string> titleOptionC;
    /// Told the chosen type's code after each tap.
    std::function<void(const std::string&)> didSelectAddressType;

    std::string cellIdentifier() const override;
    /// The position (0 home, 1 work, 2 other) of the code `addressType` names once upper-cased;
    /// -1 when it names none.
    virtual int selectedIndex() const;
    std::string rowDescription() const override;
};

} // namespace vorek
