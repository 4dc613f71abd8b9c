// The place suggestion row: the suggestion's two texts as they stand, and its select control
// (only the control) handing the whole suggestion to the map screen.
#include "AddressRowsFixture.hpp"

#include "sdk/address/cells/PreferredLocationTableViewCell.hpp"

using addressrows::AddressRowsTest;
using vorek::PreferredLocationCellViewModel;
using vorek::PreferredLocationTableViewCell;
using vorek::SearchAddressModel;

namespace {

// Builds a suggestion from the fields the row tests need. Leaving out the place id gives a
// suggestion without one.
std::shared_ptr<SearchAddressModel> suggestion(std::optional<std::string> main, std::optional<std::string> secondary,
                                               std::optional<std::string> placeId = std::nullopt) {
    auto s = std::make_shared<SearchAddressModel>();
    s->location_name = std::move(main);
    s->secondary_text = std::move(secondary);
    s->place_id = std::move(placeId);
    return s;
}

} // namespace

TEST_F(AddressRowsTest, PlaceSuggestionsShowTheirTextsAsTheyStand) {
    // Three rows: one with outer spaces that must survive, one without a secondary text, and one
    // with no suggestion at all, which shows as an empty row.
    show({std::make_shared<PreferredLocationCellViewModel>(suggestion(" City Stars ", "Nasr City, Cairo")),
          std::make_shared<PreferredLocationCellViewModel>(suggestion("Maadi", std::nullopt)),
          std::make_shared<PreferredLocationCellViewModel>(nullptr)});
    EXPECT_EQ(tableRendering(), "  table\n    section 0\n"
                                "      row 0: \" City Stars \" | \"Nasr City, Cairo\"\n"
                                "      row 1: \"Maadi\"\n"
                                "      row 2:\n");

    // A reused cell does not keep the previous row's secondary text.
    show({std::make_shared<PreferredLocationCellViewModel>(suggestion("Zamalek", std::nullopt))});
    auto cell = this->cell<PreferredLocationTableViewCell>();
    // Row 0 showed "Nasr City, Cairo" before, so an absent text has to clear the label and not
    // just skip it.
    EXPECT_EQ(cell->labelSecondaryAddress.lock()->text(), "");
    // A row of another kind is ignored, and the cell keeps the texts it had.
    cell->setup(std::make_shared<addressrows::OtherRow>());
    EXPECT_EQ(cell->labelAddress.lock()->text(), "Zamalek");

    // An empty list leaves the table without rows.
    show({});
    EXPECT_EQ(tableRendering(), "  table\n    section 0\n");
}

TEST_F(AddressRowsTest, PlaceSuggestionSelectControlHandsOverTheSuggestion) {
    std::vector<std::shared_ptr<SearchAddressModel>> told;
    auto first = suggestion("City Stars", "Nasr City", "place-1");
    auto second = suggestion("Maadi", "Cairo");  // no place id: still reported
    std::vector<std::shared_ptr<vorek::RowViewModel>> rows;
    // The third entry is a null suggestion. Its row gets a handler like the others, yet that
    // handler must not be called.
    for (auto& s : {first, second, std::shared_ptr<SearchAddressModel>()}) {
        auto row = std::make_shared<PreferredLocationCellViewModel>(s);
        row->didSelectAddress = [&told](const std::shared_ptr<SearchAddressModel>& chosen) { told.push_back(chosen); };
        rows.push_back(row);
    }
    // This row has a suggestion but no handler, so its control has nobody to tell.
    rows.push_back(std::make_shared<PreferredLocationCellViewModel>(suggestion("No handler", "")));
    show(rows);

    EXPECT_TRUE(platform::inspect::selectRow(platform::IndexPath{0, 0}));  // the row itself: nothing
    EXPECT_TRUE(told.empty());
    // Calls the action on each of the four rows in turn. Only rows 0 and 1 have both a suggestion
    // and a handler, so two reports arrive, in row order.
    for (int row = 0; row < 4; ++row) cell<PreferredLocationTableViewCell>(row)->selectAddressButtonAction(nullptr);
    // Shared pointers compare by identity, so this checks that the very same suggestion objects
    // are handed over, not copies with equal texts.
    EXPECT_EQ(told, (std::vector<std::shared_ptr<SearchAddressModel>>{first, second}));
    EXPECT_TRUE(platform::inspect::tap("choose-place"));
    EXPECT_EQ(told.size(), 3u);
    // Every row has a control of this name, and the tap reaches the one in row 0.
    EXPECT_EQ(told.back(), first);
    // A cell that was never set up has no row, and its action does nothing.
    fromNib<PreferredLocationTableViewCell>()->selectAddressButtonAction(nullptr);
    EXPECT_EQ(told.size(), 3u);
}
