// The form's section-head row: its divider and the title's spacing, also in a reused cell.
#include "AddressRowsFixture.hpp"

#include "sdk/address/cells/AddAddressSectionHeadTableViewCell.hpp"

using addressrows::AddressRowsTest;
using vorek::AddAddressSectionHeadCellViewModel;
using vorek::AddAddressSectionHeadTableViewCell;

TEST_F(AddressRowsTest, SectionHeadShowsItsDividerOnlyWhenAsked) {
    struct Case {
        const char* name;
        std::string title;
        bool hasDivider;
        double top;
        std::string rendered;
    };
    // In this order the same cell shows a divided row, then a plain one: it goes back to its first look.
    const std::vector<Case> cases = {
        {"plain, fresh cell", "Address Details", false, AddAddressSectionHeadTableViewCell::plainTitleTop, R"("Address Details")"},
        {"with a divider", "Personal Details", true, 60.0, R"("Personal Details")"},
        {"plain after a divided row", "Address Details", false, AddAddressSectionHeadTableViewCell::plainTitleTop, R"("Address Details")"},
        {"empty title", "", false, AddAddressSectionHeadTableViewCell::plainTitleTop, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show({std::make_shared<AddAddressSectionHeadCellViewModel>(c.title, c.hasDivider)});
        auto cell = this->cell<AddAddressSectionHeadTableViewCell>();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->divider.lock()->isHidden(), !c.hasDivider);
        EXPECT_EQ(cell->labelHeaderTopConstraint(), c.top);
        EXPECT_EQ(cell->labelHeader.lock()->frame().origin.y, c.top);
        EXPECT_EQ(tableRendering(), "  table\n    section 0\n      row 0:" + (c.rendered.empty() ? "" : " " + c.rendered) + "\n");
    }
    auto cell = this->cell<AddAddressSectionHeadTableViewCell>();
    cell->setup(std::make_shared<addressrows::OtherRow>());
    EXPECT_EQ(cell->labelHeader.lock()->text(), "");
}
