// The loyalty screens' rows and tiles on their own: the texts each row computes from its record
// (numbers, dates, language, states), the placeholder state of the history cells, and the grid
// row's tiles with the buy tap travelling up to the table builder.
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/uikit/Nib.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/loyalty/screens/AccountTotalPointsTableViewCell.hpp"
#include "sdk/loyalty/screens/CreateVoucherController.hpp"
#include "sdk/loyalty/screens/MainHistoryTableViewCell.hpp"
#include "sdk/loyalty/screens/PointsTableViewCell.hpp"
#include "sdk/loyalty/screens/PointsTableViewCellViewModel.hpp"
#include "sdk/loyalty/screens/ProgramVouchersCellViewModel.hpp"
#include "sdk/loyalty/screens/ProgramVouchersCollectionCellViewModel.hpp"
#include "sdk/loyalty/screens/TotalPointsCellViewModel.hpp"
#include "sdk/loyalty/screens/VouchersTableViewCell.hpp"
#include "sdk/loyalty/screens/VouchersTableViewCellViewModel.hpp"

#include <gtest/gtest.h>

using namespace vorek;

namespace {

// Most tests build a record with the small helpers below, wrap it in a row's view model and
// compare the computed texts; others load a cell from its nib, set it up and read its labels and
// buttons. The texts also depend on shared state: the time zone, the language, the currency and
// the cached customer profile. The fixture resets the first three before each test, while tests
// that cache a profile leave it without accounts themselves. Loading a cell gives null when the
// nib is missing, is empty or starts with another class, so callers assert on the result first.
template <class Cell>
std::shared_ptr<Cell> fromNib() {
    auto nib = platform::Nib::load(platform::className<Cell>(), frameworkBundle());
    if (!nib) return nullptr;
    auto objects = nib->instantiate();
    return objects.empty() ? nullptr : std::dynamic_pointer_cast<Cell>(objects.front());
}

std::string text(const std::weak_ptr<platform::Label>& label) {
    auto l = label.lock();
    return l && l->text() ? *l->text() : std::string("<none>");
}

// Date, status and branch keep their defaults, and tests that need them fill them in afterwards.
LoyaltyTransactionModels transaction(std::optional<std::int64_t> id, std::optional<double> points,
                                     std::optional<double> amount) {
    LoyaltyTransactionModels t;
    t.id = id;
    t.points = points;
    t.amount = amount;
    return t;
}

// Id, expiry and creation date stay unset, which is why rows built from this read "0" as id and 01
// 01 1970 as expiry.
Vouchers voucher(std::optional<std::string> status, std::optional<std::string> type, std::optional<double> amount) {
    Vouchers v;
    v.status = std::move(status);
    v.discountType = std::move(type);
    v.discountAmount = amount;
    return v;
}

// Cash amount and discount value are separate arguments, so a case can give them different numbers
// and show which one the tile uses. The offer made here always has a gift.
ProgramVouchersModel offer(std::optional<std::string> giftType, std::optional<std::string> discountType,
                           std::optional<double> cash, std::optional<double> discount, std::optional<std::int64_t> cost) {
    Gift gift;
    gift.giftType = std::move(giftType);
    gift.discountType = std::move(discountType);
    gift.cashAmount = cash;
    gift.discountValue = discount;
    gift.loyaltyPointCost = cost;
    ProgramVouchersModel o;
    o.gift = gift;
    return o;
}

// The profile holds this single account. The money value is a string and is shown as given, while
// the balance is a number that the row rounds.
CustomerLoyaltyInfo profileWithPoints(std::optional<double> balance, std::optional<std::string> money) {
    WalletAccounts points;
    points.accountTypeCode = "LYA";
    points.balance = balance;
    points.monetaryValue = std::move(money);
    CustomerLoyaltyInfo profile;
    profile.walletAccounts = std::vector<WalletAccounts>{points};
    return profile;
}

class LoyaltyRowsTest : public ::testing::Test {
protected:
    // These settings outlive a test, so one test's language or currency would change the next
    // one's texts. Without a currency the amounts read EGP, and UTC makes the expected dates the
    // same on every machine.
    void SetUp() override {
        platform::TimeZone::setCurrent("UTC");
        VorekSDKConfigurationManager::shared()->appLanguage = std::nullopt;
        VorekSDKConfigurationManager::shared()->currency = std::nullopt;
    }
};

} // namespace

TEST_F(LoyaltyRowsTest, PointsRowTextsFromTheTransaction) {
    PointsTableViewCellViewModel full(transaction(1234, 150, 15));
    EXPECT_EQ(full.referenceNumber(), "# 1234");
    EXPECT_EQ(full.redeemedValue(), "150.0 points = 15.0 EGP");
    // Absent numbers read as zero, and an absent date as the start of the epoch, midnight on 1
    // January 1970.
    PointsTableViewCellViewModel empty(transaction(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(empty.referenceNumber(), "# 0");
    EXPECT_EQ(empty.redeemedValue(), "0.0 points = 0.0 EGP");
    EXPECT_EQ(empty.dateTimeValue(), "01 01 1970 00:00 AM");
    // The 24-hour clock keeps its marker: 22:13 UTC reads 22:13 PM.
    auto late = transaction(1, 12.5, 0.1);
    // 22 hours and 13 minutes are 79,980 seconds, or 79,980,000 milliseconds after the epoch, so
    // the date is still the first day.
    late.transactionDate = (22 * 3600 + 13 * 60) * 1000LL;
    EXPECT_EQ(PointsTableViewCellViewModel(late).dateTimeValue(), "01 01 1970 22:13 PM");
    EXPECT_EQ(PointsTableViewCellViewModel(late).redeemedValue(), "12.5 points = 0.1 EGP");
}

TEST_F(LoyaltyRowsTest, HistoryNamesAreArabicOnlyForALanguageCarryingUpperCaseAR) {
    auto entry = transaction(1, 1, 1);
    entry.transactionStatus = TransactionStatus{.id = 1, .code = "EARN", .nameAr = "كسب", .nameEn = "Earned"};
    // With no English name, the English case must read empty and not fall back to the Arabic one.
    entry.branch = Branch{.code = "B1", .nameAr = "المعادي", .nameEn = std::nullopt};
    struct Case {
        std::optional<std::string> language;
        std::string status;
        std::string branch;
    };
    // "AR_EG" and "AR" contain the upper-case letters and give Arabic. "ar-eg" and "ar" do not,
    // and read in English like an absent language.
    for (const auto& c : std::vector<Case>{{"AR_EG", "كسب", "المعادي"},
                                           {"AR", "كسب", "المعادي"},
                                           {"ar-eg", "Earned", ""},
                                           {"ar", "Earned", ""},
                                           {"EN", "Earned", ""},
                                           {std::nullopt, "Earned", ""}}) {
        SCOPED_TRACE(c.language.value_or("none"));
        VorekSDKConfigurationManager::shared()->appLanguage = c.language;
        PointsTableViewCellViewModel row(entry);
        EXPECT_EQ(row.redeemedTitle(), c.status);
        EXPECT_EQ(row.branchNameValue(), c.branch);
    }
}

TEST_F(LoyaltyRowsTest, PointsCellPlaceholderThenEntryAndBranchLabels) {
    auto cell = fromNib<PointsTableViewCell>();
    ASSERT_TRUE(cell);
    // A view model without an entry is the loading state: the labels are blank instead of showing
    // the "# 0" that an entry without an id gives.
    cell->setup(std::make_shared<PointsTableViewCellViewModel>());
    EXPECT_TRUE(cell->activityIndicator.lock()->isAnimating());
    EXPECT_EQ(text(cell->referenceNumber), "");
    EXPECT_EQ(text(cell->redeemedValueLabel), "");

    // English names: a branch with only an Arabic name hides both branch labels.
    auto entry = transaction(7, 10, 1);
    entry.branch = Branch{.code = std::nullopt, .nameAr = "المعادي", .nameEn = std::nullopt};
    // The same cell is set up again, so the spinner started by the placeholder has to be stopped
    // and hidden here.
    cell->setup(std::make_shared<PointsTableViewCellViewModel>(entry));
    EXPECT_FALSE(cell->activityIndicator.lock()->isAnimating());
    EXPECT_TRUE(cell->activityIndicator.lock()->isHidden());
    EXPECT_EQ(text(cell->referenceNumber), "# 7");
    EXPECT_TRUE(cell->branchNameValueLabel.lock()->isHidden());
    EXPECT_TRUE(cell->branchNameTitleLabel.lock()->isHidden());
    // Reused for an entry with a branch: both show again.
    entry.branch = Branch{.code = std::nullopt, .nameAr = std::nullopt, .nameEn = "Maadi"};
    // The labels hidden for the previous entry must be shown explicitly, because a reused cell
    // keeps its old state.
    cell->setup(std::make_shared<PointsTableViewCellViewModel>(entry));
    EXPECT_FALSE(cell->branchNameValueLabel.lock()->isHidden());
    EXPECT_EQ(text(cell->branchNameValueLabel), "Maadi");
    // This entry has no status, and its label is blank rather than left without text.
    EXPECT_EQ(text(cell->serviceValueLabel), "");
    // Another row class changes nothing.
    cell->setup(std::make_shared<VouchersTableViewCellViewModel>());
    EXPECT_EQ(text(cell->referenceNumber), "# 7");
}

TEST_F(LoyaltyRowsTest, VoucherRowStateAndValue) {
    struct Case {
        std::optional<std::string> status;
        std::string text;
        platform::Color colour;
        std::optional<std::string> image;  // the bundle image; none for an empty one
    };
    Vouchers active = voucher("Active", std::nullopt, 1);
    active.couponExpiry = 1700000000000LL;  // 14 Nov 2023
    // The status matches whatever its letter case, as "Active" here and "CONSUMED" and "expired"
    // below show.
    EXPECT_EQ(VouchersTableViewCellViewModel(active).statusString(), "Expires on 14 11 2023");
    // Apart from letter case the match is exact: "active " with a trailing space is no known state
    // and reads N/A on white. These vouchers have no expiry, so the active one shows the epoch's
    // date.
    for (const auto& c : std::vector<Case>{{"Active", "Expires on 01 01 1970", platform::Color::rgb(249, 237, 233), "available_voucher"},
                                           {"CONSUMED", "Redeemed", platform::Color::rgb(244, 248, 235), "consumed_voucher"},
                                           {"expired", "Expired", platform::Color::rgb(196, 198, 198), "expired_voucher"},
                                           {"active ", "N/A", platform::Color::white(), std::nullopt},
                                           {"used", "N/A", platform::Color::white(), std::nullopt},
                                           {"", "N/A", platform::Color::white(), std::nullopt},
                                           {std::nullopt, "N/A", platform::Color::white(), std::nullopt}}) {
        SCOPED_TRACE(c.status.value_or("absent"));
        VouchersTableViewCellViewModel row(voucher(c.status, std::nullopt, 1));
        EXPECT_EQ(row.statusString(), c.text);
        EXPECT_EQ(row.statusColor(), c.colour);
        // Each state's image ships in the bundle; no state gives an empty image.
        auto image = row.statusImage();
        // An image object is returned even without a known state. It then has no content and no
        // name, so callers need no null check.
        ASSERT_TRUE(image);
        EXPECT_EQ(image->hasContent(), c.image.has_value());
        EXPECT_EQ(image->name(), c.image);
    }
    struct Value {
        std::optional<std::string> type;
        std::optional<double> amount;
        std::string text;
    };
    // Only the percentage type, in any letter case, gives a percent sign. A fixed, absent or
    // unknown type reads as money, so "bogus" with 12.5 gives "12.5 EGP". An absent amount counts
    // as 0.0, and 100000 is written without grouping or an exponent.
    for (const auto& v : std::vector<Value>{{"Percentage", 15, "15.0%"},
                                            {"FIXED", 100, "100.0 EGP"},
                                            {std::nullopt, 100, "100.0 EGP"},
                                            {"percentage", std::nullopt, "0.0%"},
                                            {"bogus", 12.5, "12.5 EGP"},
                                            {"FIXED", 100000, "100000.0 EGP"}}) {
        SCOPED_TRACE(v.text);
        EXPECT_EQ(VouchersTableViewCellViewModel(voucher("active", v.type, v.amount)).voucherValueValue(), v.text);
    }
    Vouchers numbered = voucher("active", std::nullopt, 1);
    numbered.couponId = 5012;
    numbered.creationDate = 1700000000000LL;
    EXPECT_EQ(VouchersTableViewCellViewModel(numbered).voucherId(), "5012");
    // 1,700,000,000 seconds are 19,675 whole days and 80,000 seconds, and 80,000 seconds after
    // midnight is 22:13:20.
    EXPECT_EQ(VouchersTableViewCellViewModel(numbered).createdOnValue(), "14 11 2023 22:13 PM");
    EXPECT_EQ(VouchersTableViewCellViewModel(voucher("active", std::nullopt, 1)).voucherId(), "0");
    // Another history record gives a placeholder.
    CustomerPointsHistoryModel page;
    // The record arrives as a pointer to the common history type, so the row has to find out
    // itself whether it is a voucher. A page of points is not, and leaves the row without an item.
    EXPECT_FALSE(VouchersTableViewCellViewModel(static_cast<const HistoryItemProtocol*>(&page)).historyVouchersItem);
    EXPECT_TRUE(VouchersTableViewCellViewModel(static_cast<const HistoryItemProtocol*>(&numbered)).historyVouchersItem);
}

TEST_F(LoyaltyRowsTest, VoucherCellPlaceholderHidesTheBadge) {
    auto cell = fromNib<VouchersTableViewCell>();
    ASSERT_TRUE(cell);
    cell->setup(std::make_shared<VouchersTableViewCellViewModel>());
    // An entry that has not loaded has no state to show, so the whole badge is hidden and not just
    // its text.
    EXPECT_TRUE(cell->statusView.lock()->isHidden());
    EXPECT_TRUE(cell->activityIndicator.lock()->isAnimating());
    EXPECT_EQ(text(cell->statusLabel), "");
    auto consumed = voucher("consumed", "fixed", 50);
    consumed.couponId = 9;
    // Setting up the same cell with a real voucher must bring the badge back and stop the loading
    // look.
    cell->setup(std::make_shared<VouchersTableViewCellViewModel>(consumed));
    EXPECT_FALSE(cell->statusView.lock()->isHidden());
    EXPECT_TRUE(cell->activityIndicator.lock()->isHidden());
    EXPECT_EQ(cell->statusView.lock()->backgroundColor(), platform::Color::rgb(244, 248, 235));
    EXPECT_EQ(text(cell->voucherCodeValueLabel), "9");
    EXPECT_EQ(text(cell->voucherValueLabelValue), "50.0 EGP");
}

TEST_F(LoyaltyRowsTest, OfferTileTexts) {
    struct Case {
        const char* name;
        ProgramVouchersModel offer;
        std::string value;
    };
    // A purchase voucher shows its cash amount even when its discount type is a percentage: 50 and
    // not 10. A DISCOUNT gift shows the discount value only for PERCENTAGE, and otherwise the cash
    // amount. The gift type is matched with its letter case, so "discount" gives no text, as does
    // an offer without a gift.
    std::vector<Case> cases{
        {"purchase voucher", offer("PURCHASE_VOUCHER", "PERCENTAGE", 50, 10, 500), "50.0 EGP"},
        {"percentage", offer("DISCOUNT", "PERCENTAGE", 50, 12.5, 500), "12.5% OFF"},
        {"fixed discount", offer("DISCOUNT", "FIXED", 0, 10, 500), "0.0 EGP"},
        {"discount without type", offer("DISCOUNT", std::nullopt, 20, 10, 500), "20.0 EGP"},
        {"gift type in other case", offer("discount", "PERCENTAGE", 20, 10, 500), ""},
        {"no gift", ProgramVouchersModel{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProgramVouchersCollectionCellViewModel(c.offer).discountAmountLabelText(), c.value);
    }
    EXPECT_EQ(ProgramVouchersCollectionCellViewModel(ProgramVouchersModel{}).pointsText(), "For 0 Points");
    // The currency comes from the shared configuration and not from the offer, so the first case's
    // offer now reads in USD. The next test's SetUp clears it again.
    VorekSDKConfigurationManager::shared()->currency = "USD";
    EXPECT_EQ(ProgramVouchersCollectionCellViewModel(cases[0].offer).discountAmountLabelText(), "50.0 USD");
}

TEST_F(LoyaltyRowsTest, TotalPointsRowReadsTheCachedProfile) {
    struct Case {
        std::optional<double> balance;
        std::string points;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 1234.6 goes up to
    // 1235. A rounded -0.4 shows no minus sign. 1e20 is too large for a 64-bit integer and reads
    // 0, like an absent balance.
    for (const auto& c : std::vector<Case>{{1500, "1500"}, {2.5, "2"}, {3.5, "4"}, {1234.6, "1235"}, {-0.4, "0"},
                                           {1e20, "0"}, {std::nullopt, "0"}}) {
        SCOPED_TRACE(c.points);
        // The row takes no argument and reads this cached profile, so the profile has to be in
        // place before the texts are asked for.
        LoyaltyInfo::shared()->setCustomerInfo(profileWithPoints(c.balance, "25.5"));
        TotalPointsCellViewModel row;
        EXPECT_EQ(TotalPointsCellViewModel::pointsText(row.totalPoints()), c.points);
        // The money text stays the same in every case, since it comes from the account's own
        // string and is not worked out from the balance.
        EXPECT_EQ(TotalPointsCellViewModel::moneyText(row.monetaryValue(), row.currency()), "25.5 EGP");
    }
    LoyaltyInfo::shared()->setCustomerInfo(std::nullopt);
    // No profile and, below, a profile without accounts give the same zeros. The money is then a
    // plain "0" without a decimal.
    EXPECT_EQ(TotalPointsCellViewModel().rowDescription(), R"(points="0" money="0 EGP")");
    LoyaltyInfo::shared()->setCustomerInfo(CustomerLoyaltyInfo{});
    EXPECT_EQ(TotalPointsCellViewModel().rowDescription(), R"(points="0" money="0 EGP")");
}

TEST_F(LoyaltyRowsTest, CreateVoucherSectionsAndTheTapPath) {
    auto model = std::make_shared<LoyaltyViewModel>();
    // The first offer is worth cash and the second a percentage, so the grid's description and the
    // tapped tile can be told apart.
    model->programVouchers.setValue({offer("PURCHASE_VOUCHER", std::nullopt, 100, std::nullopt, 2000),
                                     offer("DISCOUNT", "PERCENTAGE", std::nullopt, 10, 4000)});
    LoyaltyInfo::shared()->setCustomerInfo(profileWithPoints(12000, "600.00"));
    auto builder = std::make_shared<CreateVoucherController>(model);
    // Fills the model's section list, which is empty of these rows until the call. The checks
    // below then read the sections from the model, not from the builder.
    builder->buildViewModels();
    const auto& sections = model->sectionViewModels.value();
    // The first section holds the points row and the second the grid of offers. Their order
    // matters, since the checks below address them by index.
    ASSERT_EQ(sections.size(), 2u);
    ASSERT_EQ(sections[0]->rowViewModels.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<TotalPointsCellViewModel>(sections[0]->rowViewModels[0]));
    EXPECT_FALSE(sections[0]->isEnable);
    EXPECT_EQ(sections[0]->sectionType, std::optional(SectionType::noText));
    EXPECT_EQ(sections[1]->sectionType, std::optional(SectionType::textOnly));
    auto grid = std::dynamic_pointer_cast<ProgramVouchersCellViewModel>(sections.at(1)->rowViewModels.at(0));
    ASSERT_TRUE(grid);
    // Each tile contributes its value and its cost in the order of the offers: 100 in cash for
    // 2000 points, then 10 percent for 4000.
    EXPECT_EQ(grid->rowDescription(),
              R"(offers=2 value="100.0 EGP" cost="For 2000 Points" value="10.0% OFF" cost="For 4000 Points")");
    EXPECT_TRUE(sections.at(1)->isEnable);
    EXPECT_EQ(sections.at(1)->sectionHeight, 100);
    EXPECT_EQ(sections.at(1)->sectionModel->sectionTitle, std::optional<std::string>("Voucher values"));
    // The points section has no header, so its height is 0 and the builder returns no view for it.
    // Only the titled section gets one.
    EXPECT_EQ(sections.at(0)->sectionHeight, 0);
    EXPECT_FALSE(builder->sectionView(sections.at(0)));
    EXPECT_TRUE(builder->sectionView(sections.at(1)));

    // A tile's tap reaches the builder's callback, read at the tap, with the whole offer.
    grid->buildViewModel();
    // The tiles exist only once the grid has built its own view models, so that call has to come
    // before this lookup.
    auto tile = std::dynamic_pointer_cast<ProgramVouchersCollectionCellViewModel>(grid->rowViewModels.value().at(1));
    ASSERT_TRUE(tile);
    tile->createVoucherTapped();  // no callback yet: nothing
    std::vector<ProgramVouchersModel> tapped;
    builder->didClickCreateVoucher = [&](ProgramVouchersModel o) { tapped.push_back(o); };
    tile->createVoucherTapped();
    // Exactly one entry shows that the tap made before the callback was set was dropped, not kept
    // for later.
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0].gift->discountValue, std::optional<double>(10));
    EXPECT_EQ(tapped[0].gift->loyaltyPointCost, std::optional<std::int64_t>(4000));
    LoyaltyInfo::shared()->setCustomerInfo(std::nullopt);
    // Runs whatever is still queued while the model, the builder and the captured list exist.
    platform::MainQueue::shared().drain();
}

TEST_F(LoyaltyRowsTest, HistoryTabsCellShowsTheRowsOfItsMode) {
    auto cell = fromNib<MainHistoryTableViewCell>();
    ASSERT_TRUE(cell);
    // One loaded voucher and one placeholder, so the table must count rows that have no entry yet.
    std::vector<std::shared_ptr<RowViewModel>> rows{std::make_shared<VouchersTableViewCellViewModel>(voucher("expired", "fixed", 5)),
                                                    std::make_shared<VouchersTableViewCellViewModel>()};
    auto model = std::make_shared<MainHistoryTableViewCellViewModel>(rows, HistoryMode::vouchersHistory);
    cell->setup(model);
    auto points = cell->pointsHistoryTabButton.lock();
    auto vouchers = cell->vouchersHistoryTabButton.lock();
    // The mode given to the model decides which tab starts selected, and a white tint marks it.
    // The other tab has a clear background.
    EXPECT_TRUE(vouchers->isSelected());
    EXPECT_EQ(vouchers->tintColor, platform::Color::white());
    EXPECT_EQ(points->backgroundColor(), platform::Color::clear());
    auto table = cell->historyTableView.lock();
    ASSERT_EQ(table->numberOfRows(0), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<VouchersTableViewCell>(table->cellForRow({0, 0})));

    // A tap selects the points tab and records its tag; rows and tints wait for the next set-up.
    model->selectedTabTag.setValue(7);
    // The tag was set to 7 beforehand, so the 1 read below can only come from this tap.
    points->sendActions(platform::ControlEvent::touchUpInside);
    EXPECT_TRUE(points->isSelected());
    EXPECT_FALSE(vouchers->isSelected());
    EXPECT_EQ(model->selectedTabTag.value(), 1);
    EXPECT_EQ(vouchers->tintColor, platform::Color::white());
    // Changing the model does not touch the table: it still counts two rows until the cell is set
    // up again, and then follows the empty list.
    model->update({}, HistoryMode::pointsHistory);
    EXPECT_EQ(table->numberOfRows(0), 2);
    cell->setup(model);
    EXPECT_EQ(table->numberOfRows(0), 0);
    EXPECT_EQ(points->tintColor, platform::Color::white());
    // An absent list of rows becomes an empty one, so readers of the items need no separate check
    // for it.
    EXPECT_TRUE(MainHistoryTableViewCellViewModel(std::nullopt, HistoryMode::pointsHistory).historyItems.empty());
    platform::MainQueue::shared().drain();
}

TEST_F(LoyaltyRowsTest, AccountTotalPointsCellButtonCallsTheHostingScreen) {
    auto cell = fromNib<AccountTotalPointsTableViewCell>();
    ASSERT_TRUE(cell);
    auto button = cell->createVoucherButton.lock();
    button->sendActions(platform::ControlEvent::touchUpInside);  // no row yet: nothing
    // The profile is cached before the row's model is made, so both labels have an account to
    // read. The balance of 2.5 shows as 2 because halves round to the even number.
    LoyaltyInfo::shared()->setCustomerInfo(profileWithPoints(2.5, "25.5"));
    auto model = std::make_shared<AccountTotalPointsCellViewModel>();
    cell->setup(model);
    EXPECT_EQ(text(cell->labelPointTotal), "2");
    EXPECT_EQ(text(cell->labelAmount), "25.5 EGP");
    button->sendActions(platform::ControlEvent::touchUpInside);  // no callback: nothing
    int taps = 0;
    // The callback is set after the cell's set-up and still works, so the button looks it up in
    // the model at each tap.
    model->goToCreateVoucher = [&] { ++taps; };
    button->sendActions(platform::ControlEvent::touchUpInside);
    button->sendActions(platform::ControlEvent::touchUpInside);
    // Both taps count: the cell does not hold back a repeated one, so a screen that must act once
    // has to see to that itself.
    EXPECT_EQ(taps, 2);
    LoyaltyInfo::shared()->setCustomerInfo(std::nullopt);
}
