// The address-type row: the option of the row's code is on after every set-up, and a tap stores
// and reports the position's code, so a choice made under Arabic titles keeps its type.
#include "AddressRowsFixture.hpp"

#include "sdk/address/cells/RadioButtonTableViewCell.hpp"

using addressrows::AddressRowsTest;
using vorek::RadioButtonCellViewModel;
using vorek::RadioButtonTableViewCell;

// Case is ignored but nothing is trimmed: "home" becomes HOME and gives 0, while " HOME" keeps its
// space, matches no code and gives -1, as absent and empty types do.
TEST_F(AddressRowsTest, AddressTypeIndexFollowsTheUpperCasedCode) {
    const std::vector<std::pair<std::optional<std::string>, int>> cases = {
        {"HOME", 0}, {"home", 0}, {"Home", 0}, {"Work", 1}, {"other", 2},
        {std::nullopt, -1}, {"", -1}, {" HOME", -1}, {"Office", -1}, {"Home Sweet", -1},
    };
    for (const auto& [type, index] : cases) EXPECT_EQ(RadioButtonCellViewModel(type, "a", "b", "c").selectedIndex(), index) << type.value_or("(absent)");
}

TEST_F(AddressRowsTest, AddressTypeShowsTheRowsOptionOn) {
    struct Case {
        const char* name;
        std::optional<std::string> type;
        std::vector<bool> on;
    };
    const std::vector<Case> cases = {
        {"edit layout, saved work address", "WORK", {false, true, false}},
        {"add layout: no type, nothing on", std::nullopt, {false, false, false}},
        {"edit layout, address without a code", "", {false, false, false}},
    };
    // The cases share one screen and their order matters: the first turns Work on, so the second,
    // with no type, also shows that a new set-up leaves no earlier option on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show({std::make_shared<RadioButtonCellViewModel>(c.type, "Home", "Work", "Other")});
        auto cell = this->cell<RadioButtonTableViewCell>();
        ASSERT_TRUE(cell);
        EXPECT_EQ(tableRendering(), "  table\n    section 0\n      row 0: \"Home\" | \"Work\" | \"Other\"\n");
        // The rendered text is the same for all three cases, so the on states have to be read from
        // the buttons themselves.
        EXPECT_EQ((std::vector<bool>{cell->buttonOptionA.lock()->isOn(), cell->buttonOptionB.lock()->isOn(),
                                     cell->buttonOptionC.lock()->isOn()}),
                  c.on);
        EXPECT_EQ(cell->buttonOptionA.lock()->titleColor(platform::ControlState::normal), platform::Color::white());
    }
    auto cell = this->cell<RadioButtonTableViewCell>();
    auto shown = cell->viewModel;
    // A row of a foreign kind must leave the cell bound to the row it already shows.
    cell->setup(std::make_shared<addressrows::OtherRow>());
    EXPECT_EQ(cell->viewModel, shown);
}

TEST_F(AddressRowsTest, AddressTypeTapStoresTheCodeInEveryLanguage) {
    struct Case {
        const char* name;
        std::vector<std::string> titles;
        std::string tapped;
        std::string code;
        int index;
    };
    // Titles are only what gets tapped; the expected code depends on position. The third Arabic
    // title gives index 2 and OTHER, although its text matches no code.
    const std::vector<Case> cases = {
        {"English", {"Home", "Work", "Other"}, "Work", "WORK", 1},
        {"Arabic", {"المنزل", "العمل", "أخرى"}, "أخرى", "OTHER", 2},
        {"Arabic, first option", {"المنزل", "العمل", "أخرى"}, "المنزل", "HOME", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> told;
        // The row starts without a type, so selectedIndex() is -1 and any code found later must
        // come from the tap.
        auto row = std::make_shared<RadioButtonCellViewModel>(std::nullopt, c.titles[0], c.titles[1], c.titles[2]);
        row->didSelectAddressType = [&told](const std::string& type) { told.push_back(type); };
        show({row});
        EXPECT_TRUE(platform::inspect::tap(c.tapped));
        EXPECT_EQ(row->addressType, c.code);
        EXPECT_EQ(row->selectedIndex(), c.index);
        EXPECT_EQ(told, (std::vector<std::string>{c.code}));

        // After a reload the tapped option is on again.
        show({std::make_shared<RadioButtonCellViewModel>(std::nullopt, "x", "y", "z")});
        // The untyped x, y, z row shown in between replaces the earlier titles and selection, so
        // the option found on here has to come from the code stored in the row.
        show({row});
        auto cell = this->cell<RadioButtonTableViewCell>();
        auto on = cell->buttonsContainerView.lock()->selectedButton();
        ASSERT_TRUE(on);
        EXPECT_EQ(on->currentTitle(), c.tapped);
    }

    // Moving from one option to another: the deselection of the first changes nothing more.
    auto row = std::make_shared<RadioButtonCellViewModel>("HOME", "Home", "Work", "Other");
    // The row starts at HOME, so the first tap turns one option off and another on. The list must
    // end with a single OTHER: an entry for the option going off, or for the repeated tap, would
    // make it longer.
    std::vector<std::string> told;
    row->didSelectAddressType = [&told](const std::string& type) { told.push_back(type); };
    show({row});
    EXPECT_TRUE(platform::inspect::tap("Other"));
    EXPECT_TRUE(platform::inspect::tap("Other"));  // already on: nothing
    EXPECT_EQ(told, (std::vector<std::string>{"OTHER"}));
    EXPECT_EQ(row->addressType, "OTHER");
}
