// The address chooser's card: titles from the "isDefault" flag and the row's number, the address
// with commas, the selection mark by id (an id-less address counts as -1 on both sides), and the
// select button's report, after which the chooser rebuilds its rows.
#include "AddressRowsFixture.hpp"

#include "sdk/address/cells/NearbyAddressDetailTableViewCell.hpp"

using addressrows::AddressRowsTest;
using vorek::AddressList;
using vorek::NearbyAddressCellViewModel;
using vorek::NearbyAddressDetailTableViewCell;

namespace {

std::shared_ptr<AddressList> saved(std::optional<long long> id, std::string name, std::optional<std::string> text,
                                   std::optional<bool> isDefault = std::nullopt, std::optional<bool> isDefaultAddress = std::nullopt) {
    auto a = std::make_shared<AddressList>();
    a->id = id;
    a->receiverName = name;
    a->receiverMobile = "01" + name;
    a->address = std::move(text);
    a->isDefault = isDefault;
    a->isDefaultAddress = isDefaultAddress;
    return a;
}

std::string selectMark(const std::shared_ptr<NearbyAddressDetailTableViewCell>& cell) {
    auto image = cell->selectAddressButton.lock()->currentImage();
    return image && image->name() ? *image->name() : "(none)";
}

} // namespace

TEST_F(AddressRowsTest, AddressChooserCardsShowTitlesTextsAndMarks) {
    // As the chooser builds them: default first, then numbered from the position; nothing chosen yet.
    std::vector<std::shared_ptr<AddressList>> addresses = {
        saved(1, "Sara", "Cairo $#!$ Nasr City", true),
        saved(2, "Omar", "Giza$#!$$#!$Dokki", false, true),  // "default" alone numbers it like any other
        saved(std::nullopt, "Mona", "Alexandria"),
    };
    std::vector<std::shared_ptr<vorek::RowViewModel>> rows;
    for (std::size_t i = 0; i < addresses.size(); ++i)
        rows.push_back(std::make_shared<NearbyAddressCellViewModel>(addresses[i], static_cast<std::int64_t>(i), nullptr));
    show(rows);
    EXPECT_EQ(tableRendering(),
              "  table\n    section 0\n"
              R"(      row 0: "Default address" | "Name" | "Sara" | "Mobile number" | "01Sara" | "Address" | "Cairo , Nasr City")" "\n"
              R"(      row 1: "Address 1" | "Name" | "Omar" | "Mobile number" | "01Omar" | "Address" | "Giza,,Dokki")" "\n"
              R"(      row 2: "Address 2" | "Name" | "Mona" | "Mobile number" | "01Mona" | "Address" | "Alexandria")" "\n");
    // The id-less address matches the absent choice: both count as -1.
    EXPECT_EQ(selectMark(cell<NearbyAddressDetailTableViewCell>(0)), "unselected_card");
    EXPECT_EQ(selectMark(cell<NearbyAddressDetailTableViewCell>(1)), "unselected_card");
    EXPECT_EQ(selectMark(cell<NearbyAddressDetailTableViewCell>(2)), "selected_card");

    auto first = cell<NearbyAddressDetailTableViewCell>(0);
    EXPECT_EQ(first->baseView.lock()->layer()->cornerRadius, 40.0);
    first->setup(std::make_shared<addressrows::OtherRow>());
    EXPECT_EQ(first->addressTypeLabel.lock()->text(), "Default address");
}

TEST_F(AddressRowsTest, AddressChooserValuesFollowTheirRules) {
    auto a = saved(5, "Sara", "x");
    a->area = vorek::KeyDetails{.namePrimaryLang = "Maadi", .nameSecondaryLang = "المعادي"};
    a->addressType = vorek::KeyDetails{.code = "HOME", .namePrimaryLang = "Home", .nameSecondaryLang = "المنزل"};
    NearbyAddressCellViewModel row(a, 0, saved(5, "other", std::nullopt));
    EXPECT_EQ(row.area(), "Maadi");
    EXPECT_EQ(row.city(), "");
    EXPECT_EQ(row.addressType(), "Home");
    EXPECT_EQ(row.userAddress(), "x");
    EXPECT_EQ(row.selectedAddressId(), 5);
    EXPECT_EQ(*row.cellImage()->name(), "selected_card");

    NearbyAddressCellViewModel empty(nullptr, 0, nullptr);
    EXPECT_EQ(empty.id(), -1);
    EXPECT_EQ(empty.name(), "");
    EXPECT_EQ(empty.completeAddress(), "");
    EXPECT_EQ(empty.addressTitle(), "Address 0");
}

TEST_F(AddressRowsTest, AddressChooserSelectButtonReportsAndTheRebuildMovesTheMark) {
    std::vector<std::shared_ptr<AddressList>> addresses = {saved(1, "Sara", "Cairo"), saved(2, "Omar", "Giza"), saved(2, "Omar again", "Giza")};
    std::shared_ptr<AddressList> chosen;
    auto build = [&] {
        std::vector<std::shared_ptr<vorek::RowViewModel>> rows;
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            auto row = std::make_shared<NearbyAddressCellViewModel>(addresses[i], static_cast<std::int64_t>(i), chosen);
            row->didSelectAddress = [&](const std::shared_ptr<AddressList>& address) { chosen = address; };
            rows.push_back(row);
        }
        show(rows);
    };
    build();
    cell<NearbyAddressDetailTableViewCell>(1)->selectAddressButtonAction(nullptr);
    EXPECT_EQ(chosen, addresses[1]);
    build();  // the chooser rebuilds its rows with the new choice
    // Every row with the chosen id carries the mark.
    EXPECT_EQ(selectMark(cell<NearbyAddressDetailTableViewCell>(0)), "unselected_card");
    EXPECT_EQ(selectMark(cell<NearbyAddressDetailTableViewCell>(1)), "selected_card");
    EXPECT_EQ(selectMark(cell<NearbyAddressDetailTableViewCell>(2)), "selected_card");

    EXPECT_TRUE(platform::inspect::tap("select-address"));  // the first card's button
    EXPECT_EQ(chosen, addresses[0]);
    build();
    EXPECT_EQ(selectMark(cell<NearbyAddressDetailTableViewCell>(0)), "selected_card");

    // Without a callback, an address or a row, the button does nothing.
    auto silent = std::make_shared<NearbyAddressCellViewModel>(addresses[1], 0, nullptr);
    silent->addressSelectionTapped();
    auto orphan = std::make_shared<NearbyAddressCellViewModel>(nullptr, 0, nullptr);
    orphan->didSelectAddress = [&](const std::shared_ptr<AddressList>& address) { chosen = address; };
    orphan->addressSelectionTapped();
    fromNib<NearbyAddressDetailTableViewCell>()->selectAddressButtonAction(nullptr);
    EXPECT_EQ(chosen, addresses[0]);
}
