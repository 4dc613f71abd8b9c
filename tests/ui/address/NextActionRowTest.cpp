// The next-action row: its texts, and only its control running the row's callback.
#include "AddressRowsFixture.hpp"

#include "sdk/address/cells/NextActionTableViewCell.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

using addressrows::AddressRowsTest;
using vorek::NextActionCellViewModel;
using vorek::NextActionTableViewCell;

TEST_F(AddressRowsTest, NextActionShowsItsTextsAndOnlyItsControlActs) {
    std::vector<std::string> told;
    auto first = std::make_shared<NextActionCellViewModel>("Deliver to a different location", "Select a location on the map");
    first->didSelect = [&told] { told.push_back("first"); };
    show({first});
    EXPECT_EQ(tableRendering(),
              "  table\n    section 0\n      row 0: \"Deliver to a different location\" | \"Select a location on the map\"\n");

    EXPECT_TRUE(platform::inspect::selectRow(platform::IndexPath{0, 0}));  // the row itself: nothing
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(platform::inspect::tap("next-action"));
    EXPECT_EQ(told, (std::vector<std::string>{"first"}));

    // A row of another kind keeps the former row's texts and callback.
    auto cell = this->cell<NextActionTableViewCell>();
    cell->setup(std::make_shared<addressrows::OtherRow>());
    cell->selectButtonAction(nullptr);
    EXPECT_EQ(told, (std::vector<std::string>{"first", "first"}));

    // A reused cell acts for its latest row; absent texts and callback give empty labels and no action.
    auto second = std::make_shared<NextActionCellViewModel>("Second", std::nullopt);
    second->didSelect = [&told] { told.push_back("second"); };
    show({second});
    EXPECT_TRUE(platform::inspect::tap("next-action"));
    show({std::make_shared<NextActionCellViewModel>(std::nullopt, std::nullopt)});
    EXPECT_EQ(tableRendering(), "  table\n    section 0\n      row 0:\n");
    EXPECT_TRUE(platform::inspect::tap("next-action"));
    fromNib<NextActionTableViewCell>()->selectButtonAction(nullptr);
    EXPECT_EQ(told, (std::vector<std::string>{"first", "first", "second"}));
    EXPECT_EQ(this->cell<NextActionTableViewCell>()->titleLabel.lock()->textColor, vorek::intermidiateTextColor());
}
