// The delivery-location pop-up's address line: the stored text as is, area and city joined by a
// blank, the mark by id (an id-less address counts as -1 on both sides), the report with the row's
// position.
#include "AddressRowsFixture.hpp"

#include "sdk/address/cells/SelectAddressTableViewCell.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

using addressrows::AddressRowsTest;
using vorek::AddressList;
using vorek::KeyDetails;
using vorek::SelectAddressCellViewModel;
using vorek::SelectAddressTableViewCell;

namespace {

// Builds an address from just the parts a case needs. An absent area or city leaves that field
// unset instead of giving it empty names, and the second-language name is the first one with "ar:"
// in front, so a text shows which of the two was read.
std::shared_ptr<AddressList> place(std::optional<long long> id, std::optional<std::string> text, std::optional<std::string> area,
                                   std::optional<std::string> city) {
    auto a = std::make_shared<AddressList>();
    a->id = id;
    a->address = std::move(text);
    if (area) a->area = KeyDetails{.namePrimaryLang = *area, .nameSecondaryLang = "ar:" + *area};
    if (city) a->city = KeyDetails{.namePrimaryLang = *city, .nameSecondaryLang = "ar:" + *city};
    return a;
}

} // namespace

TEST_F(AddressRowsTest, SelectableAddressShowsStoredTextAreaCityAndMark) {
    // Nothing is chosen in these four rows. They take away one part at a time: rows 1 and 2 show
    // that the joining blank stays when the area or the city is missing, and row 3 that it is left
    // even when both are.
    show({std::make_shared<SelectAddressCellViewModel>(place(1, "Cairo $#!$ Maadi", "Maadi", "Cairo"), 0, nullptr),
          std::make_shared<SelectAddressCellViewModel>(place(2, "Giza", std::nullopt, "Giza"), 1, nullptr),
          std::make_shared<SelectAddressCellViewModel>(place(3, "Dokki", "Dokki", std::nullopt), 2, nullptr),
          std::make_shared<SelectAddressCellViewModel>(place(std::nullopt, std::nullopt, std::nullopt, std::nullopt), 3, nullptr)});
    // Separators stay in the first line; the id-less address matches "nothing chosen" (-1 on both sides).
    EXPECT_EQ(tableRendering(), "  table\n    section 0\n"
                                R"(      row 0: image "unselected_card" | "Cairo $#!$ Maadi" | "Maadi Cairo")" "\n"
                                R"(      row 1: image "unselected_card" | "Giza" | " Giza")" "\n"
                                R"(      row 2: image "unselected_card" | "Dokki" | "Dokki ")" "\n"
                                R"(      row 3: image "selected_card" | " ")" "\n");
    auto cell = this->cell<SelectAddressTableViewCell>();
    EXPECT_EQ(cell->titleLabel.lock()->textColor, vorek::intermidiateTextColor());
    // Setup with a row of another kind returns without clearing, so the cell goes on showing the
    // first address.
    cell->setup(std::make_shared<addressrows::OtherRow>());
    EXPECT_EQ(cell->titleLabel.lock()->text(), "Cairo $#!$ Maadi");

    // Area and city follow the app language.
    vorek::VorekSDKConfigurationManager::shared()->appLanguage = "ar-eg";
    // The language is switched before this view model is built, and the text is asked of it
    // directly, without a table.
    EXPECT_EQ(SelectAddressCellViewModel(place(1, "x", "Maadi", "Cairo"), 0, nullptr).completeAddress(), "ar:Maadi ar:Cairo");
}

TEST_F(AddressRowsTest, SelectableAddressReportsAddressAndPosition) {
    std::vector<std::shared_ptr<AddressList>> addresses = {place(1, "A", "a", "c"), place(2, "B", "b", "c")};
    std::shared_ptr<AddressList> chosen;
    std::vector<std::int64_t> indexes;
    // Makes new rows with the choice as it stands at the call. The mark is worked out from the
    // chosen address given to the row, so a test must build again after a choice to see the mark
    // move.
    auto build = [&] {
        std::vector<std::shared_ptr<vorek::RowViewModel>> rows;
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            auto row = std::make_shared<SelectAddressCellViewModel>(addresses[i], static_cast<std::int64_t>(i), chosen);
            row->didSelectAddress = [&](const std::shared_ptr<AddressList>& a, std::int64_t index) {
                chosen = a;
                indexes.push_back(index);
            };
            rows.push_back(row);
        }
        show(rows);
    };
    build();
    cell<SelectAddressTableViewCell>(1)->selectAddressButtonAction(nullptr);
    EXPECT_EQ(chosen, addresses[1]);
    EXPECT_EQ(indexes, (std::vector<std::int64_t>{1}));
    build();
    // The choice is now the address with id 2, so the mark belongs to row 1 and row 0 stays
    // unmarked.
    EXPECT_EQ(*cell<SelectAddressTableViewCell>(0)->toggleImageView.lock()->image()->name(), "unselected_card");
    EXPECT_EQ(*cell<SelectAddressTableViewCell>(1)->toggleImageView.lock()->image()->name(), "selected_card");

    // Both rows are on screen, and the tap by identifier lands on the first one, which reports
    // position 0.
    EXPECT_TRUE(platform::inspect::tap("select-delivery-address"));
    EXPECT_EQ(chosen, addresses[0]);
    EXPECT_EQ(indexes, (std::vector<std::int64_t>{1, 0}));

    // No callback, no address or no row: nothing.
    SelectAddressCellViewModel(addresses[0], 5, nullptr).selectAddressAction();
    // This row has a callback but no address. Its position 6 must not reach the list, which is why
    // the size is still 2 at the end.
    SelectAddressCellViewModel orphan(nullptr, 6, nullptr);
    orphan.didSelectAddress = [&](const std::shared_ptr<AddressList>&, std::int64_t index) { indexes.push_back(index); };
    orphan.selectAddressAction();
    // A cell straight from its nib has no row yet, so its button has to cope with that.
    fromNib<SelectAddressTableViewCell>()->selectAddressButtonAction(nullptr);
    EXPECT_EQ(indexes.size(), 2u);
}
