#pragma once
// The address form's building, floor and apartment row: three free-text fields side by side,
// each with its title, keyboard and required marker. The cell writes each field's text here when
// that field ends editing; the form reads the three values when it saves.
#include "platform/uikit/TextField.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <optional>
#include <string>

namespace vorek {

class MultipleTextInputCellViewModel : public RowViewModel {
public:
    /// The row's twelve values, by name.
    struct Fields {
        std::optional<std::string> titleBuilding;
        std::optional<std::string> inputValueBuilding;
        platform::KeyboardType keyBoardTypeBuilding = platform::KeyboardType::defaultType;
        std::optional<bool> isBuildingRequired;
        std::optional<std::string> titleFloor;
        std::optional<std::string> inputValueFloor;
        platform::KeyboardType keyBoardTypeFloor = platform::KeyboardType::defaultType;
        std::optional<bool> isFloorRequired;
        std::optional<std::string> titleApartment;
        std::optional<std::string> inputValueApartment;
        platform::KeyboardType keyBoardTypeApartment = platform::KeyboardType::defaultType;
        std::optional<bool> isApartmentRequired;
    };
    explicit MultipleTextInputCellViewModel(Fields fields);

    std::optional<std::string> titleBuilding;
    std::optional<std::string> inputValueBuilding;
    std::optional<platform::KeyboardType> keyBoardTypeBuilding;
    std::optional<bool> isBuildingRequired;
    std::optional<std::string> titleFloor;
    std::optional<std::string> inputValueFloor;
    std::optional<platform::KeyboardType> keyBoardTypeFloor;
    std::optional<bool> isFloorRequired;
    std::optional<std::string> titleApartment;
    std::optional<std::string> inputValueApartment;
    std::optional<platform::KeyboardType> keyBoardTypeApartment;
    std::optional<bool> isApartmentRequired;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
};

} // namespace vorek
