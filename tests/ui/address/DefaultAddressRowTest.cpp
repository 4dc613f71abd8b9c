// The default-address row: its mark follows the row's flag after every set-up, and each tap flips
// the flag before the mark is shown and the owner is told.
#include "AddressRowsFixture.hpp"

#include "sdk/address/cells/DefaultAddressTableViewCell.hpp"

using addressrows::AddressRowsTest;
using vorek::DefaultAddressCellViewModel;
using vorek::DefaultAddressTableViewCell;

TEST_F(AddressRowsTest, DefaultAddressShowsItsFlag) {
    struct Case {
        std::optional<std::string> title;
        bool flag;
        std::string rendered;
    };
    const std::vector<Case> cases = {
        {"Make it my default address", false, R"(image "unselected_card" | "Make it my default address")"},
        {"Make it my default address", true, R"(image "selected_card" | "Make it my default address")"},
        {std::nullopt, false, R"(image "unselected_card")"},
    };
    for (const auto& c : cases) {
        show({std::make_shared<DefaultAddressCellViewModel>(c.title, c.flag)});
        EXPECT_EQ(tableRendering(), "  table\n    section 0\n      row 0: " + c.rendered + "\n");
    }
    auto cell = this->cell<DefaultAddressTableViewCell>();
    EXPECT_EQ(cell->titleLabel.lock()->text(), "");
    EXPECT_EQ(cell->titleLabel.lock()->textColor, platform::Color::white());
    auto shown = cell->viewModel;
    cell->setup(std::make_shared<addressrows::OtherRow>());
    EXPECT_EQ(cell->viewModel, shown);
}

TEST_F(AddressRowsTest, DefaultAddressTapFlipsShowsAndReports) {
    std::vector<bool> told;
    auto row = std::make_shared<DefaultAddressCellViewModel>("Default", false);
    // The form's own binding writes the reported value back into the row.
    row->didSelectDefaultAddress = [&told, weak = std::weak_ptr(row)](bool value) {
        told.push_back(value);
        if (auto r = weak.lock()) r->isDefaultAddress = value;
    };
    show({row});
    auto image = [this] { return *cell<DefaultAddressTableViewCell>()->toggleImageView.lock()->image()->name(); };

    EXPECT_TRUE(platform::inspect::tap("default-address-toggle"));
    EXPECT_TRUE(row->isDefaultAddress);
    EXPECT_EQ(image(), "selected_card");
    show({row});  // a reload keeps the flipped state
    EXPECT_EQ(image(), "selected_card");
    EXPECT_TRUE(platform::inspect::tap("default-address-toggle"));
    EXPECT_FALSE(row->isDefaultAddress);
    EXPECT_EQ(image(), "unselected_card");
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    // Reporting on its own does not flip.
    row->toggleDefaultAddressAction();
    EXPECT_EQ(told, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(row->isDefaultAddress);

    // Without a row a tap leaves the mark empty and tells nobody.
    auto loose = fromNib<DefaultAddressTableViewCell>();
    loose->toggleDefaultAddressButtonAction(nullptr);
    EXPECT_FALSE(loose->toggleImageView.lock()->image());
}
