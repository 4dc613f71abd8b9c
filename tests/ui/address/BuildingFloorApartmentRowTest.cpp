// The building, floor and apartment row: three titles with their own required markers, and each
// field writing only its own value back when it ends editing.
#include "AddressRowsFixture.hpp"

#include "sdk/address/cells/MultipleTextInputTableViewCell.hpp"

using addressrows::AddressRowsTest;
using vorek::MultipleTextInputCellViewModel;
using vorek::MultipleTextInputTableViewCell;

namespace {

std::shared_ptr<MultipleTextInputCellViewModel> formRow(std::string building, std::string floor, std::string apartment) {
    return std::make_shared<MultipleTextInputCellViewModel>(MultipleTextInputCellViewModel::Fields{
        .titleBuilding = "Building", .inputValueBuilding = building, .isBuildingRequired = true,
        .titleFloor = "Floor", .inputValueFloor = floor, .isFloorRequired = false,
        .titleApartment = "Apartment", .inputValueApartment = apartment, .isApartmentRequired = false});
}

} // namespace

TEST_F(AddressRowsTest, BuildingFloorApartmentShowTitlesMarkersAndValues) {
    struct Case {
        const char* name;
        std::shared_ptr<MultipleTextInputCellViewModel> row;
        std::string rendered;
    };
    auto bare = std::make_shared<MultipleTextInputCellViewModel>(MultipleTextInputCellViewModel::Fields{
        .isBuildingRequired = true, .titleFloor = "Floor", .titleApartment = "Apartment"});
    bare->keyBoardTypeFloor = std::nullopt;
    bare->keyBoardTypeApartment = platform::KeyboardType::numberPad;
    const std::vector<Case> cases = {
        {"the form's new address: only the building is marked", formRow("", "", ""),
         R"("Building*" | "Floor" | "Apartment")"},
        {"the form's edited address", formRow("12", "3", "7"), R"("Building*" | "12" | "Floor" | "3" | "Apartment" | "7")"},
        {"a required flag without a title shows the marker alone; absent flags none", bare, R"("*" | "Floor" | "Apartment")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show({c.row});
        EXPECT_EQ(tableRendering(), "  table\n    section 0\n      row 0: " + c.rendered + "\n");
    }
    auto cell = this->cell<MultipleTextInputTableViewCell>();
    EXPECT_EQ(cell->inputTextFieldBuilding.lock()->keyboardType, platform::KeyboardType::defaultType);
    EXPECT_EQ(cell->inputTextFieldFloor.lock()->keyboardType, platform::KeyboardType::defaultType);  // absent
    EXPECT_EQ(cell->inputTextFieldApartment.lock()->keyboardType, platform::KeyboardType::numberPad);
    EXPECT_EQ(cell->inputTextFieldFloor.lock()->layer()->cornerRadius, 15.0);
    EXPECT_EQ(cell->titleApartment.lock()->textColor, platform::Color::white());

    cell->setup(std::make_shared<addressrows::OtherRow>());
    EXPECT_EQ(cell->viewModel, bare);
}

TEST_F(AddressRowsTest, BuildingFloorApartmentWriteBackFieldByField) {
    auto row = formRow("12", "3", "7");
    show({row});
    EXPECT_TRUE(platform::inspect::type("floor", "0"));
    EXPECT_EQ(row->inputValueFloor, "3");  // not while typing
    EXPECT_TRUE(platform::inspect::type("building", " B"));  // moving on ends the floor's editing
    EXPECT_EQ(row->inputValueFloor, "30");
    EXPECT_EQ(row->inputValueBuilding, "12");
    endEditing();  // as the form does before it saves
    EXPECT_EQ(row->inputValueBuilding, "12 B");  // kept untrimmed
    EXPECT_EQ(row->inputValueApartment, "7");

    // A reused cell shows what was written back, not what its fields held.
    row->inputValueApartment = "9";
    show({row});
    EXPECT_EQ(this->cell<MultipleTextInputTableViewCell>()->inputTextFieldApartment.lock()->text(), "9");

    // A cell without a row stores typed text nowhere.
    auto loose = fromNib<MultipleTextInputTableViewCell>();
    auto field = loose->inputTextFieldBuilding.lock();
    field->typeText("1");
    field->resignFirstResponder();
    EXPECT_FALSE(loose->viewModel);
}
