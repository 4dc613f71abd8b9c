/*
 * Holds the values and settings of three inputs in one row, taken over from a `Fields` bundle so
 * that callers can name them instead of passing twelve arguments in order.
 */
#include "sdk/address/cells/MultipleTextInputCellViewModel.hpp"

namespace vorek {

// `f` is this constructor's own copy, so moving its strings out leaves a caller's lvalue intact.
// The keyboard members are optional but always start with a value.
MultipleTextInputCellViewModel::MultipleTextInputCellViewModel(Fields f)
    : titleBuilding(std::move(f.titleBuilding)), inputValueBuilding(std::move(f.inputValueBuilding)),
      keyBoardTypeBuilding(f.keyBoardTypeBuilding), isBuildingRequired(f.isBuildingRequired), titleFloor(std::move(f.titleFloor)),
      inputValueFloor(std::move(f.inputValueFloor)), keyBoardTypeFloor(f.keyBoardTypeFloor), isFloorRequired(f.isFloorRequired),
      titleApartment(std::move(f.titleApartment)), inputValueApartment(std::move(f.inputValueApartment)),
      keyBoardTypeApartment(f.keyBoardTypeApartment), isApartmentRequired(f.isApartmentRequired) {}

std::string MultipleTextInputCellViewModel::cellIdentifier() const { return "MultipleTextInputTableViewCell"; }

std::string MultipleTextInputCellViewModel::rowDescription() const {
    // An absent value prints as empty quotes, the same as an empty one.
    return "building=\"" + inputValueBuilding.value_or("") + "\" floor=\"" + inputValueFloor.value_or("") + "\" apartment=\"" +
           inputValueApartment.value_or("") + "\"";
}

} // namespace vorek
