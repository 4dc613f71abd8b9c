// Plan tiles: their texts for bank plans and ValU tenures (odd plans included), and the two
// strips driven by taps: the full-amount tile, the highlight of the chosen plan, the report.
#include "CheckoutRowsFixture.hpp"

#include "platform/uikit/Button.hpp"
#include "sdk/checkout/cells/InstallmentsCellViewModel.hpp"
#include "sdk/checkout/cells/InstallmentsCollectionCellViewModel.hpp"
#include "sdk/checkout/cells/InstallmentsCollectionViewCell.hpp"
#include "sdk/checkout/cells/InstallmentsTableViewCell.hpp"
#include "sdk/checkout/cells/ValUInstallmentCellViewModel.hpp"
#include "sdk/checkout/cells/valUInstallmentsCellViewModel.hpp"
#include "sdk/checkout/cells/valUInstallmentsTableViewCell.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

using checkoutrows::CheckoutRowsTest;
using vorek::InstallmentPlans;
using vorek::TenureList;

namespace {

// Sets just the three fields the tiles depend on. Passing nullopt for one makes the odd plans the
// tests need, such as a plan without months.
InstallmentPlans plan(std::optional<std::int64_t> id, std::optional<std::int64_t> months, std::optional<double> rate) {
    return InstallmentPlans(InstallmentPlans::Fields{.id = id, .rate = rate, .noOfMonths = months});
}

// With nullopt the entry exists but carries no plan, a case the strip has to skip.
std::shared_ptr<vorek::InstallmentPlansData> entry(std::optional<InstallmentPlans> p) {
    auto e = std::make_shared<vorek::InstallmentPlansData>();
    e->installmentPlan = std::move(p);
    return e;
}

struct TileTexts {
    std::string duration, price, interest;
    bool operator==(const TileTexts&) const = default;
};
// Lets a failed comparison print the three texts in readable form.
std::ostream& operator<<(std::ostream& out, const TileTexts& t) {
    return out << "[" << t.duration << " | " << t.price << " | " << t.interest << "]";
}

// Works for bank and ValU tiles alike, since it needs only duration(), price() and interest() and
// no common base class.
template <class Tile>
TileTexts texts(const Tile& tile) {
    return {tile.duration(), tile.price(), tile.interest()};
}

} // namespace

TEST_F(CheckoutRowsTest, PlanTilesShowMonthsAmountAndInterest) {
    using Bank = vorek::InstallmentsCollectionCellViewModel;
    using ValU = vorek::ValUInstallmentCellViewModel;
    const std::string full = "Pay the \nfull amount";
    struct Case {
        const char* name;
        TileTexts actual, expected;
    };
    // A bank price adds yearly interest for the plan's length and divides by the months: 1000 at
    // 10% for 12 months is 1100 / 12 = 91.67. A ValU tile works the other way round, from the
    // instalment to the interest: 12 x 100 = 1200 on 1000 is 20.0%. Three times 76.66 is 229.98,
    // slightly under 230, and must read "0.0%" without a minus sign. Missing or zero months, and a
    // zero amount under a ValU tenure, give zeros instead of a division by zero.
    const std::vector<Case> cases = {
        {"full amount", texts(Bank(plan(0, {}, {}), {}, 1000, true)), {full, "1000.00 EGP", ""}},
        {"full amount without an amount", texts(Bank(plan(0, {}, {}), {}, {}, true)), {full, "0.00 EGP", ""}},
        {"a year at 10%", texts(Bank(plan(1, 12, 10), {}, 1000, false)), {"12 Months", "91.67 EGP", "10.0% Interest"}},
        {"one month", texts(Bank(plan(1, 1, 0), {}, 500, false)), {"1 Months", "500.00 EGP", "0.0% Interest"}},
        {"no months", texts(Bank(plan(1, {}, 5), {}, 1000, false)), {"0 Months", "0.00 EGP", "5.0% Interest"}},
        // The strip makes no tile of it; its texts read no "inf" all the same.
        {"zero months", texts(Bank(plan(1, 0, 10), {}, 1000, false)), {"0 Months", "0.00 EGP", "10.0% Interest"}},
        {"a year on no amount", texts(Bank(plan(1, 12, 10), {}, 0, false)), {"12 Months", "0.00 EGP", "10.0% Interest"}},
        {"no plan at all", texts(Bank({}, {}, 1000, false)), {"0 Months", "0.00 EGP", "0.0% Interest"}},
        {"a ValU year", texts(ValU(TenureList{12, 100.0}, {}, 1000, false)), {"12 Months", "100.00 EGP", "20.0% Interest"}},
        {"a ValU tenure a cent short", texts(ValU(TenureList{3, 76.66}, {}, 230, false)), {"3 Months", "76.66 EGP", "0.0% Interest"}},
        {"a ValU tenure on no amount", texts(ValU(TenureList{6, 50.0}, {}, 0, false)), {"6 Months", "50.00 EGP", "0.0% Interest"}},
        {"a ValU tenure without data", texts(ValU(TenureList::absent(), {}, 1000, false)), {"0 Months", "0.00 EGP", "0.0% Interest"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST_F(CheckoutRowsTest, PlanTilesKnowWhichPlanIsChosen) {
    using Bank = vorek::InstallmentsCollectionCellViewModel;
    using ValU = vorek::ValUInstallmentCellViewModel;
    struct Case {
        const char* name;
        bool selected, expected;
    };
    // Bank plans are compared by id alone, so id 3 with 6 months matches id 3 with 12. Two missing
    // ids also count as equal, which makes a plan without an id look chosen when nothing is. ValU
    // tenures have no id and are compared by months and instalment together.
    const std::vector<Case> cases = {
        {"same id", Bank(plan(3, 6, 1), plan(3, 12, 2), 1, false).isPlanSelected(), true},
        {"other id", Bank(plan(3, 6, 1), plan(4, 6, 1), 1, false).isPlanSelected(), false},
        {"nothing chosen, plan without id", Bank(plan({}, 6, 1), {}, 1, false).isPlanSelected(), true},
        {"nothing chosen, plan with id", Bank(plan(3, 6, 1), {}, 1, false).isPlanSelected(), false},
        {"full amount and a plan with id 0", Bank(plan(0, 6, 1), plan(0, {}, {}), 1, false).isPlanSelected(), true},
        {"equal tenures", ValU(TenureList{6, 10.0}, TenureList{6, 10.0}, 1, false).isPlanSelected(), true},
        {"same months, other instalment", ValU(TenureList{6, 10.0}, TenureList{6, 11.0}, 1, false).isPlanSelected(), false},
        {"no tenure on either side", ValU({}, {}, 1, false).isPlanSelected(), true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.selected, c.expected) << c.name;
    // The border colour follows the same comparison; it is also what tiles() reads below to tell
    // the chosen tile.
    EXPECT_EQ(Bank(plan(3, 6, 1), plan(3, 6, 1), 1, false).borderColor(), vorek::affirmationColor());
    EXPECT_EQ(Bank(plan(3, 6, 1), {}, 1, false).borderColor(), vorek::darkBorderColor());
}

// Helpers that reach the strip inside the first row's cell. Each looks its view up again on every
// call, because show() and a tap can both change what the table displays, so a pointer kept from
// before may be out of date.
class PlanStripTest : public CheckoutRowsTest {
protected:
    std::shared_ptr<platform::CollectionView> strip() {
        auto cell = screen->table->cellForRow(platform::IndexPath{0, 0});
        // Without a cell the result is null, so callers must have shown a strip row first.
        auto strip = std::dynamic_pointer_cast<platform::CollectionView>(cell ? cell->viewWithIdentifier("installment-strip") : nullptr);
        return strip;
    }
    std::shared_ptr<vorek::InstallmentsCollectionViewCell> tile(int item) {
        return std::dynamic_pointer_cast<vorek::InstallmentsCollectionViewCell>(strip()->cellForItem({0, item}));
    }
    /// The customer taps the tile; the strip shows the new tiles at the next turn.
    void tapTile(int item) {
        // The tap goes to the view inside the tile that carries the identifier, not to the cell. A
        // failed assertion leaves only this helper, and the test itself runs on.
        ASSERT_TRUE(platform::inspect::tap(tile(item)->viewWithIdentifier("installment-tile")));
        turn();
    }
    // Reads each tile back as one line from its labels, in strip order, so that order, texts and
    // highlight can be compared together.
    std::vector<std::string> tiles() {
        std::vector<std::string> out;
        for (int i = 0; i < strip()->numberOfItems(0); ++i) {
            auto t = tile(i);
            // The highlight is taken from the border actually set on the layer, so a model that is
            // right but never reached the view would still fail.
            bool chosen = t->baseView.lock()->layer()->borderColor == vorek::affirmationColor();
            out.push_back(t->durationLabel.lock()->text().value_or("") + " | " + t->priceLabel.lock()->text().value_or("") +
                          " | " + t->interestLabel.lock()->text().value_or("") + (chosen ? " (chosen)" : ""));
        }
        return out;
    }
};

TEST_F(PlanStripTest, BankStripStartsWithTheFullAmountAndHighlightsTheTappedPlan) {
    // Five entries give only two plan tiles, for ids 7 and 9: one entry has no plan, one has zero
    // months and one has none set. The 6-month price shows that interest is scaled to the term:
    // 12% a year on 1000 is 60 for half a year, and 1060 / 6 = 176.67.
    auto row = std::make_shared<vorek::InstallmentsCellViewModel>(
        std::vector{entry(plan(7, 6, 12)), entry(plan(9, 12, 10)), entry(std::nullopt), entry(plan(11, 0, 5)),
                    entry(plan(12, std::nullopt, 5))},
        1000.0);
    std::vector<InstallmentPlans> told;
    // The callback holds `told` by reference, so the list has to outlive the taps.
    row->didSelectInstallmentPlan = [&](const InstallmentPlans& p) { told.push_back(p); };
    show({row});
    EXPECT_EQ(tiles(), (std::vector<std::string>{"Pay the \nfull amount | 1000.00 EGP | ",
                                                 "6 Months | 176.67 EGP | 12.0% Interest",
                                                 // no plan, or a plan without months: no tile
                                                 "12 Months | 91.67 EGP | 10.0% Interest"}));

    // Item 0 is the full-amount tile, so item 2 is the second plan kept, id 9.
    tapTile(2);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].id, 9);
    EXPECT_EQ(tiles()[2], "12 Months | 91.67 EGP | 10.0% Interest (chosen)");
    EXPECT_EQ(tiles()[1].find("(chosen)"), std::string::npos);

    tapTile(0);
    ASSERT_EQ(told.size(), 2u);
    // Choosing the full amount is reported as a plan too, with id 0 and neither months nor rate,
    // so a receiver can tell it by the id.
    EXPECT_EQ(told[1].id, 0);
    EXPECT_EQ(told[1].noOfMonths, std::nullopt);
    EXPECT_EQ(told[1].rate, std::nullopt);
    EXPECT_NE(tiles()[0].find("(chosen)"), std::string::npos);

    // The whole row reads its tiles' texts.
    auto shown = tableRendering();
    EXPECT_NE(shown.find("\"6 Months\" | \"176.67 EGP\" | \"12.0% Interest\""), std::string::npos) << shown;
}

// Counts tiles for lists at the edges, where the full-amount tile and the skipping of unusable
// plans both affect the result.
TEST_F(PlanStripTest, StripTileCounts) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::shared_ptr<vorek::InstallmentPlansData>>> plans;
        int tiles;
    };
    // A missing list gives no tiles at all, while an empty one still gives the full-amount tile.
    // Three plans make 1 + 3 = 4. Of the four plans in the last case only the one with 6 months
    // counts, since zero, missing and negative months are skipped: 1 + 1 = 2.
    for (const auto& c : std::vector<Case>{{"no list", std::nullopt, 0},
                                           {"an empty list", std::vector<std::shared_ptr<vorek::InstallmentPlansData>>{}, 1},
                                           {"three plans", std::vector{entry(plan(1, 3, 1)), entry(plan(2, 6, 1)), entry(plan(3, 9, 1))}, 4},
                                           {"plans without months", std::vector{entry(plan(1, 0, 1)), entry(plan(2, {}, 1)), entry(plan(3, -3, 1)), entry(plan(4, 6, 1))}, 2}}) {
        show({std::make_shared<vorek::InstallmentsCellViewModel>(c.plans, 100.0)});
        EXPECT_EQ(strip()->numberOfItems(0), c.tiles) << c.name;
    }
    // The ValU strip has no full-amount tile, so an empty list gives 0 and the count equals the
    // usable tenures. Zero months and an absent tenure are skipped, leaving 1 in the last case.
    for (const auto& c : std::vector<std::pair<std::optional<std::vector<TenureList>>, int>>{
             {std::nullopt, 0}, {std::vector<TenureList>{}, 0}, {std::vector<TenureList>{{3, 1.0}, {6, 1.0}, {9, 1.0}}, 3},
             {std::vector<TenureList>{{0, 1.0}, {6, 1.0}, TenureList::absent()}, 1}}) {
        show({std::make_shared<vorek::valUInstallmentsCellViewModel>(c.first, 100.0)});
        EXPECT_EQ(strip()->numberOfItems(0), c.second);
    }
}

TEST_F(PlanStripTest, ValUStripHighlightsEqualTenuresTogether) {
    // The first and last tenures are equal on purpose. Interest comes from the instalments: 6 x
    // 180 = 1080 on 1000 is 8.0%, and 12 x 100 = 1200 is 20.0%.
    auto row = std::make_shared<vorek::valUInstallmentsCellViewModel>(
        std::vector<TenureList>{{12, 100.0}, {6, 180.0}, {12, 100.0}}, 1000.0);
    std::vector<TenureList> told;
    row->didSelectInstallmentPlan = [&](const TenureList& t) { told.push_back(t); };
    show({row});
    EXPECT_EQ(tiles(), (std::vector<std::string>{"12 Months | 100.00 EGP | 20.0% Interest",
                                                 "6 Months | 180.00 EGP | 8.0% Interest",
                                                 "12 Months | 100.00 EGP | 20.0% Interest"}));
    tapTile(2);
    // One tap reports one tenure, even though two tiles light up: the choice is kept as a value,
    // not as a position, so every equal tile matches it.
    EXPECT_EQ(told, (std::vector<TenureList>{{12, 100.0}}));
    EXPECT_EQ(tiles(), (std::vector<std::string>{"12 Months | 100.00 EGP | 20.0% Interest (chosen)",
                                                 "6 Months | 180.00 EGP | 8.0% Interest",
                                                 "12 Months | 100.00 EGP | 20.0% Interest (chosen)"}));
    tapTile(2);  // choosing it again tells the checkout again
    EXPECT_EQ(told.size(), 2u);
}
