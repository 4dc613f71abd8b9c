// The saved-address card: its title rule (default, or the word and the row's number as given),
// the receiver's texts and the address with commas, and the edit and remove reports.
#include "AddressRowsFixture.hpp"

#include "sdk/address/cells/AddressDetailTableViewCell.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

using addressrows::AddressRowsTest;
using vorek::AddressDetailCellViewModel;
using vorek::AddressDetailTableViewCell;
using vorek::AddressList;

namespace {

// The two flags are neighbours of the same type, so a swapped pair still compiles. A call with one
// flag sets isDefaultAddress; to set isDefault alone, pass std::nullopt first, as the "index 0"
// case does.
std::shared_ptr<AddressList> savedAddress(std::optional<long long> id, std::optional<std::string> name,
                                          std::optional<std::string> mobile, std::optional<std::string> text,
                                          std::optional<bool> isDefaultAddress = std::nullopt,
                                          std::optional<bool> isDefault = std::nullopt) {
    auto a = std::make_shared<AddressList>();
    a->id = id;
    a->receiverName = std::move(name);
    a->receiverMobile = std::move(mobile);
    a->address = std::move(text);
    a->isDefaultAddress = isDefaultAddress;
    a->isDefault = isDefault;
    return a;
}

} // namespace

TEST_F(AddressRowsTest, AddressCardShowsItsTitleAndTexts) {
    // The rendered text is the part after "row 0: "; the loop adds the table and section lines
    // around it.
    struct Case {
        const char* name;
        std::shared_ptr<AddressList> address;
        int index;
        std::string rendered;
    };
    // Each "$#!$" becomes one comma and the text around it stays: "Cairo $#!$ Nasr City" gives
    // "Cairo , Nasr City", and two marks in a row give "A,,B", so an empty part is not dropped.
    // Empty labels do not appear in the rendering at all.
    const std::vector<Case> cases = {
        {"a default address whatever its index", savedAddress(1, "Sara", "0100", "Cairo $#!$ Nasr City", true), 3,
         R"("Default address" | "Name" | "Sara" | "Mobile number" | "0100" | "Address" | "Cairo , Nasr City" | "Edit" | "Remove")"},
        {"a numbered address shows its index as given", savedAddress(2, "Omar", "0111", "A$#!$$#!$B"), 2,
         R"("Address 2" | "Name" | "Omar" | "Mobile number" | "0111" | "Address" | "A,,B" | "Edit" | "Remove")"},
        {"index 0 shows 0; \"isDefault\" alone does not make the default title", savedAddress(3, "Mona", "0122", "Giza", std::nullopt, true), 0,
         R"("Address 0" | "Name" | "Mona" | "Mobile number" | "0122" | "Address" | "Giza" | "Edit" | "Remove")"},
        {"absent texts show empty labels", savedAddress(4, std::nullopt, std::nullopt, std::nullopt), 1,
         R"("Address 1" | "Name" | "Mobile number" | "Address" | "Edit" | "Remove")"},
        {"a row without an address", nullptr, 5, R"("Address 5" | "Name" | "Mobile number" | "Address" | "Edit" | "Remove")"},
    };
    // One row at a time in the same table: the reused cell never keeps the previous row's texts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the cases matters: the two without texts come after the filled ones, so
        // anything left over from an earlier row would show in their rendering.
        show({std::make_shared<AddressDetailCellViewModel>(c.address, c.index)});
        EXPECT_EQ(tableRendering(), "  table\n    section 0\n      row 0: " + c.rendered + "\n");
    }

    // This cell still shows the last case, the row without an address and with index 5, which is
    // why "Address 5" is expected at the end.
    auto cell = this->cell<AddressDetailTableViewCell>();
    ASSERT_TRUE(cell);
    // The edit control draws attributed text, so its underline and colour are read from the text's
    // runs and not from the label.
    auto edit = cell->editAddressLabel.lock()->attributedText();
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->hasUnderline());
    EXPECT_EQ(edit->runs().front().attributes.foregroundColor, platform::Color::fromComponents(1, 81.0 / 255.0, 0, 1));
    EXPECT_EQ(cell->userNameLabel.lock()->textColor, vorek::customDarkTextColor());
    EXPECT_EQ(cell->nameTitleLabel.lock()->textColor, vorek::intermidiateTextColor());
    EXPECT_EQ(cell->baseView.lock()->layer()->cornerRadius, 40.0);

    // A row of another kind leaves the cell as it was.
    auto shown = cell->viewModel;
    cell->setup(std::make_shared<addressrows::OtherRow>());
    // The same view model must still be bound, not just the same title on screen, since the
    // buttons report through it.
    EXPECT_EQ(cell->viewModel, shown);
    EXPECT_EQ(cell->addressTypeLabel.lock()->text(), "Address 5");
}

TEST_F(AddressRowsTest, AddressCardReportsEditAndRemoveWithTheCellsRowNumber) {
    // The callbacks hold this list by reference, so it is declared before the rows and lives
    // longer than their use.
    std::vector<std::string> told;
    // The callbacks read the address without a null check, so a row that reported a missing
    // address would crash here instead of failing quietly.
    auto makeRow = [&](std::shared_ptr<AddressList> address, int index) {
        auto row = std::make_shared<AddressDetailCellViewModel>(address, index);
        row->didSelectEditAddress = [&told](const std::shared_ptr<AddressList>& a, int i) {
            told.push_back("edit " + a->receiverName.value_or("") + " " + std::to_string(i));
        };
        row->didSelectDeleteAddress = [&told](const std::shared_ptr<AddressList>& a, int i) {
            told.push_back("delete " + a->receiverName.value_or("") + " " + std::to_string(i));
        };
        return row;
    };
    // The builder's index 7 is the title's; the report carries the table's row number.
    show({makeRow(savedAddress(1, "Sara", "0100", "Cairo"), 7), makeRow(savedAddress(2, "Omar", "0111", "Giza"), 8),
          makeRow(nullptr, 9), std::make_shared<AddressDetailCellViewModel>(savedAddress(3, "Mona", "", ""), 10)});
    // Eight taps give four reports. The third row has callbacks but no address, and the fourth has
    // an address but no callbacks; both stay silent.
    for (int row = 0; row < 4; ++row) {
        auto cell = this->cell<AddressDetailTableViewCell>(row);
        ASSERT_TRUE(cell);
        cell->editAddressButtonAction(nullptr);
        cell->deleteAddressButtonAction(nullptr);
    }
    // Omar was built with index 8 but is reported as 1, his place in the table.
    EXPECT_EQ(told, (std::vector<std::string>{"edit Sara 0", "delete Sara 0", "edit Omar 1", "delete Omar 1"}));

    // Through the screen: the first card's edit control.
    told.clear();
    // Both cards carry this control, and the tap reaches the first one.
    EXPECT_TRUE(platform::inspect::tap("edit-address"));
    EXPECT_EQ(told, (std::vector<std::string>{"edit Sara 0"}));

    // A cell that no table numbered reports -1; one that never got a row reports nothing.
    auto loose = fromNib<AddressDetailTableViewCell>();
    ASSERT_TRUE(loose);
    loose->deleteAddressButtonAction(nullptr);
    // The count of 1 is the "edit Sara 0" from the tap above, so the cell without a row added
    // nothing.
    EXPECT_EQ(told.size(), 1u);
    loose->setup(makeRow(savedAddress(4, "Nour", "", ""), 0));
    loose->deleteAddressButtonAction(nullptr);
    // The row was built with index 0, yet -1 is reported: the number comes from the cell's place
    // in a table, never from the view model.
    EXPECT_EQ(told.back(), "delete Nour -1");
}
