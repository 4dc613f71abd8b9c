// The loyalty screens against the simulator: the points screen with its profile cards, its two
// histories paged in as the table scrolls (and recovering from a failed page), and the
// create-voucher screen buying an offer once, showing and copying the coupon code.
#include "tests/support/ScreenFixture.hpp"

#include "platform/foundation/Locale.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/Pasteboard.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/loyalty/screens/CreateVoucherPopUpViewController.hpp"
#include "sdk/loyalty/screens/CreateVoucherViewController.hpp"
#include "sdk/loyalty/screens/MyPointsNewViewController.hpp"
#include "sdk/loyalty/screens/PointsTableViewCell.hpp"
#include "sdk/loyalty/screens/VouchersTableViewCell.hpp"

using namespace vorek;
using testsupport::ScreenFixture;

namespace {
const std::string kPointsPath = "/dodeduvo-api/api/merchant/promo/customer-points";
const std::string kProfilePath = "/dodeduvo-api/api/customers/auth-data";
const std::string kBuyPath = "/dodeduvo-api/api/merchant/promo/vouchers/buy";
const std::string kOffersPath = "/dodeduvo-api/api/merchant/promo/program/vouchers";

std::string text(const std::weak_ptr<platform::Label>& label) {
    auto l = label.lock();
    return l && l->text() ? *l->text() : std::string();
}
} // namespace

class LoyaltyScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        platform::TimeZone::setCurrent("UTC");
    }
    void open(SDKMode mode) {
        FrameworkHelper::shared()->showController(mode, launchParameters(launchModel()));
        settle();
    }
    /// The page numbers asked for on `path`, in order.
    std::vector<std::string> pages(const std::string& path) {
        std::vector<std::string> out;
        for (auto& r : sim().recordedRequests())
            if (r.path == path) out.push_back(r.queryValue("page").value_or("-"));
        return out;
    }
    std::size_t requests(const std::string& path) {
        std::size_t n = 0;
        for (auto& r : sim().recordedRequests()) n += r.path == path;
        return n;
    }
    /// Pumps until the points history is idle, also after what its last page set off.
    void awaitPoints(const std::shared_ptr<LoyaltyViewModel>& model) {
        for (int round = 0; round < 10; ++round) {
            ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return !model->isPointsFetchInProgress; }, 20));
            settle();
            if (!model->isPointsFetchInProgress) return;
        }
        FAIL() << "the points history kept loading";
    }
};

TEST_F(LoyaltyScreensTest, MyPointsShowsTheProfileAndPagesBothHistories) {
    open(SDKMode::myPoints);
    auto screen = std::dynamic_pointer_cast<MyPointsNewViewController>(topController());
    ASSERT_TRUE(screen);
    EXPECT_EQ(callbacks.completions.size(), 1u);
    auto model = screen->viewModel();
    awaitPoints(model);
    ASSERT_TRUE(model->pointsHistoryElementsCount);
    const int total = static_cast<int>(*model->pointsHistoryElementsCount);
    ASSERT_GT(total, 20);

    // The cards show the profile; the points total in its decimal form once the profile arrived.
    auto profile = model->customerInfo.value();
    auto points = profile.getLoyaltyAccount();
    ASSERT_TRUE(points && points->balance && points->monetaryValue);
    EXPECT_EQ(text(screen->userTotalPointsLabel), std::to_string(static_cast<long long>(*points->balance)) + ".0");
    EXPECT_EQ(text(screen->userMonetaryValueLabel), *points->monetaryValue + " EGP");
    EXPECT_EQ(text(screen->mirtalsCashBalanceAmount), "750.5");
    EXPECT_NE(text(screen->cashBalanceTitle).find(" cash balance"), std::string::npos);
    EXPECT_EQ(screen->pointsHistoryTabButton.lock()->title(), std::optional<std::string>(" Points history"));
    EXPECT_TRUE(screen->pointsHistoryTabButton.lock()->isSelected());

    // As many rows as the server's total; rows past the loaded entries are placeholders.
    auto table = screen->tableView.lock();
    ASSERT_EQ(table->numberOfRows(0), total);
    const auto loaded = model->customerPointsHistory.value().size();
    ASSERT_LT(loaded, static_cast<std::size_t>(total));
    auto placeholder = std::dynamic_pointer_cast<PointsTableViewCell>(table->cellForRow({0, total - 1}));
    ASSERT_TRUE(placeholder);
    EXPECT_TRUE(placeholder->activityIndicator.lock()->isAnimating());
    EXPECT_EQ(text(placeholder->referenceNumber), "");

    // Scrolling down asks for each next page once, until the last.
    for (int row = 0; row < total; row += 3) {
        ASSERT_TRUE(platform::inspect::scrollToRow({0, row}));
        awaitPoints(model);
    }
    EXPECT_EQ(model->customerPointsHistory.value().size(), static_cast<std::size_t>(total));
    std::vector<std::string> expected;
    for (int page = 0; page * 10 < total; ++page) expected.push_back(std::to_string(page));
    EXPECT_EQ(pages(kPointsPath), expected);
    auto last = std::dynamic_pointer_cast<PointsTableViewCell>(table->cellForRow({0, total - 1}));
    EXPECT_FALSE(last->activityIndicator.lock()->isAnimating());
    EXPECT_EQ(text(last->referenceNumber).rfind("# ", 0), 0u);

    // The vouchers tab shows the voucher history, as long as its own total.
    act({"tap my-points-vouchers-tab"});
    settle();
    EXPECT_EQ(model->historyMode.value(), HistoryMode::vouchersHistory);
    EXPECT_TRUE(screen->vouchersHistoryTabButton.lock()->isSelected());
    EXPECT_FALSE(screen->pointsHistoryTabButton.lock()->isSelected());
    ASSERT_TRUE(model->vouchersHistoryElementsCount);
    ASSERT_EQ(table->numberOfRows(0), static_cast<int>(*model->vouchersHistoryElementsCount));
    EXPECT_TRUE(std::dynamic_pointer_cast<VouchersTableViewCell>(table->cellForRow({0, 0})));
    EXPECT_NE(rendering().find("Voucher value"), std::string::npos);

    // The create-voucher button opens the other loyalty screen; nothing went to the host.
    act({"tap my-points-create-voucher"});
    EXPECT_TRUE(std::dynamic_pointer_cast<CreateVoucherViewController>(topController()));
    EXPECT_TRUE(callbacks.errors.empty());
}

TEST_F(LoyaltyScreensTest, AFailedHistoryPageRecoversOnTheNextScroll) {
    open(SDKMode::myPoints);
    auto screen = std::dynamic_pointer_cast<MyPointsNewViewController>(topController());
    ASSERT_TRUE(screen);
    auto model = screen->viewModel();
    awaitPoints(model);
    const int total = static_cast<int>(model->pointsHistoryElementsCount.value_or(0));
    ASSERT_GT(total, 20);
    const auto firstId = model->customerPointsHistory.value().at(0).id;

    sim().script(kPointsPath, {.status = 500, .body = R"({"statusCode":500,"statusDescription":"Ledger down"})"});
    // Rows past the loaded ones come near: the next page is asked for, and fails.
    ASSERT_TRUE(platform::inspect::scrollToRow({0, 12}));
    awaitPoints(model);
    const auto failedAt = requests(kPointsPath);
    // The table keeps its rows, all placeholders now, and the reload that shows it asks nothing.
    EXPECT_TRUE(model->customerPointsHistory.value().empty());
    EXPECT_EQ(screen->tableView.lock()->numberOfRows(0), total);
    settle(5);
    EXPECT_EQ(requests(kPointsPath), failedAt);
    // The points screen shows no failure.
    EXPECT_EQ(rendering().find("Ledger down"), std::string::npos);
    EXPECT_TRUE(callbacks.errors.empty());

    // The next scroll starts again from the first page, whose entries land in the first rows.
    sim().clearScripts();
    sim().clearRecordedRequests();
    ASSERT_TRUE(platform::inspect::scrollToRow({0, 0}));
    awaitPoints(model);
    ASSERT_FALSE(pages(kPointsPath).empty());
    EXPECT_EQ(pages(kPointsPath).front(), "0");
    ASSERT_FALSE(model->customerPointsHistory.value().empty());
    EXPECT_EQ(model->customerPointsHistory.value().at(0).id, firstId);
    auto first = std::dynamic_pointer_cast<PointsTableViewCell>(screen->tableView.lock()->cellForRow({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(text(first->referenceNumber), "# " + std::to_string(firstId.value_or(0)));
}

TEST_F(LoyaltyScreensTest, AnEmptyFirstPageEndsThePagingWhateverTheTotalSays) {
    // The total says 25 entries exist, but the page holds none.
    sim().script(kPointsPath, {.status = 200, .body = R"({"resultCount":25,"loyaltyTransactionModels":[]})"});
    open(SDKMode::myPoints);
    auto screen = std::dynamic_pointer_cast<MyPointsNewViewController>(topController());
    ASSERT_TRUE(screen);
    auto model = screen->viewModel();
    awaitPoints(model);
    settle(5);
    EXPECT_EQ(pages(kPointsPath), std::vector<std::string>{"0"});
    EXPECT_FALSE(model->isLoading.value());
    // No rows wait for entries that will not come.
    EXPECT_EQ(screen->tableView.lock()->numberOfRows(0), 0);
}

TEST_F(LoyaltyScreensTest, AnEmptyLaterPageEndsThePagingAndLeavesTheLoadedRows) {
    open(SDKMode::myPoints);
    auto screen = std::dynamic_pointer_cast<MyPointsNewViewController>(topController());
    ASSERT_TRUE(screen);
    auto model = screen->viewModel();
    awaitPoints(model);
    const auto loaded = static_cast<int>(model->customerPointsHistory.value().size());
    ASSERT_GT(loaded, 0);
    ASSERT_LT(loaded, 21);  // of the 23 entries the seed holds

    // The total still says 23, but the next page holds nothing.
    sim().script(kPointsPath, {.status = 200, .body = R"({"resultCount":23,"loyaltyTransactionModels":[]})"});
    auto asked = pages(kPointsPath);
    for (int row = 0; row < 23 && row < screen->tableView.lock()->numberOfRows(0); row += 3) {
        ASSERT_TRUE(platform::inspect::scrollToRow({0, row}));
        awaitPoints(model);
    }
    settle(5);
    asked.push_back(std::to_string(loaded / 10));
    EXPECT_EQ(pages(kPointsPath), asked);
    auto table = screen->tableView.lock();
    EXPECT_EQ(table->numberOfRows(0), loaded);
    // Scrolling the loaded rows again asks for nothing.
    ASSERT_TRUE(platform::inspect::scrollToRow({0, loaded - 1}));
    ASSERT_TRUE(platform::inspect::scrollToRow({0, 0}));
    settle(5);
    EXPECT_EQ(pages(kPointsPath), asked);
    EXPECT_FALSE(model->isLoading.value());
}

TEST_F(LoyaltyScreensTest, CreateVoucherBuysOnceShowsTheCodeAndCopiesIt) {
    open(SDKMode::createVoucher);
    auto screen = std::dynamic_pointer_cast<CreateVoucherViewController>(topController());
    ASSERT_TRUE(screen);
    EXPECT_EQ(callbacks.completions.size(), 1u);
    ASSERT_TRUE(waitForText("500.0 EGP"));
    settle();
    auto grid = platform::inspect::topCollection();
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->numberOfItems(0), 3);
    const auto shown = rendering();
    for (auto value : {"100.0 EGP", "10.0% OFF", "For 2000 Points", "For 9000 Points", "Voucher values"})
        EXPECT_NE(shown.find(value), std::string::npos) << value;
    auto table = screen->tableView.lock();
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->headerHeight(0), 0);
    EXPECT_EQ(table->headerHeight(1), 100);
    auto pointsShown = [&] {
        auto cell = table->cellForRow({0, 0});
        auto label = cell ? std::dynamic_pointer_cast<platform::Label>(cell->viewWithIdentifier("total-points")) : nullptr;
        return label && label->text() ? std::stol(*label->text()) : -1L;
    };
    // The profile's answer may still be on its way on a loaded machine.
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return pointsShown() >= 2000; }, 10)) << pointsShown();
    const long before = pointsShown();
    EXPECT_EQ(requests(kProfilePath), 1u);

    // Two taps before the answer: one purchase.
    auto buy = grid->cellForItem({0, 0})->viewWithIdentifier("offer-buy");
    ASSERT_TRUE(platform::inspect::tap(buy));
    ASSERT_TRUE(platform::inspect::tap(buy));
    ASSERT_TRUE(waitForText("Copy Code"));
    settleWithReplies();
    EXPECT_EQ(requests(kBuyPath), 1u);
    auto popUp = std::dynamic_pointer_cast<CreateVoucherPopUpViewController>(topController());
    ASSERT_TRUE(popUp);
    EXPECT_EQ(text(popUp->labelHeader), "Offer Value");
    const auto body = text(popUp->labelBody);
    EXPECT_EQ(body.rfind("Hi Mona Adel, enjoy 100.00 EGP OFF, valid till end of this week, Add this code \u201CVRK-", 0), 0u) << body;
    const auto open = body.find("\u201C") + std::string("\u201C").size();
    const auto code = body.substr(open, body.find("\u201D") - open);
    EXPECT_EQ(body.substr(body.find("\u201D")), "\u201D while checking out");

    // The profile is loaded again: the row shows the balance after the purchase.
    EXPECT_TRUE(driver.waitUntil([&] { return pointsShown() == before - 2000; })) << pointsShown();
    EXPECT_EQ(requests(kProfilePath), 2u);

    // Copy, twice: the bare code each time, a toast each time, the pop-up stays.
    act({"tap Copy Code"});
    EXPECT_EQ(platform::Pasteboard::general()->string(), std::optional(code));
    EXPECT_TRUE(waitForText("Copied to clipboard"));
    platform::Pasteboard::general()->setString(std::string("other"));
    act({"tap Copy Code"});
    EXPECT_EQ(platform::Pasteboard::general()->string(), std::optional(code));
    EXPECT_EQ(topController(), popUp);
    act({"tap coupon-popup-close"});
    settle();
    EXPECT_EQ(topController(), screen);
    EXPECT_TRUE(callbacks.errors.empty());

    // The date line: no leading zeros but the minutes'; a customer without a name gives "Hi , enjoy";
    // the discount reads as the offer last bought gives it, an amount here.
    SDKInitializeModel::shared()->customer->setCustomerName(std::nullopt);
    PmtInfoValDataModel::Fields record;
    record.transactionCreationDate = 300000;
    record.discountInfo = std::make_shared<DiscountInfo>("ABC", 15);
    screen->showCouponCode(std::make_shared<PmtInfoValDataModel>(record));
    settle();
    popUp = std::dynamic_pointer_cast<CreateVoucherPopUpViewController>(topController());
    ASSERT_TRUE(popUp);
    EXPECT_EQ(text(popUp->labelDate), "1 January, 1970 | 12:05 AM");
    EXPECT_EQ(text(popUp->labelBody),
              "Hi , enjoy 15.00 EGP OFF, valid till end of this week, Add this code \u201C" "ABC\u201D while checking out");
    EXPECT_EQ(popUp->baseView.lock()->layer()->cornerRadius, 30);
}

TEST_F(LoyaltyScreensTest, TheCouponPopUpSaysWhatTheVoucherIsWorthInItsFixedEnglishText) {
    struct Case {
        int offer;  // the tile bought
        const char* language;
        const char* body;  // how the pop-up's text starts
    };
    const Case cases[] = {
        {0, "en-GB", "Hi Mona Adel, enjoy 100.00 EGP OFF, valid till end of this week, Add this code \u201CVRK-"},
        {1, "en-GB", "Hi Mona Adel, enjoy 10% OFF, valid till end of this week, Add this code \u201CVRK-"},
        {0, "ar-EG", "Hi Mona Adel, enjoy 100.00 EGP OFF, valid till end of this week, Add this code \u201CVRK-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offer) + " " + c.language);
        platform::Locale::setPreferredLanguages({c.language});
        open(SDKMode::createVoucher);
        ASSERT_TRUE(waitForText("500.0 EGP"));
        settleWithReplies();
        auto buy = platform::inspect::topCollection()->cellForItem({0, c.offer})->viewWithIdentifier("offer-buy");
        ASSERT_TRUE(platform::inspect::tap(buy));
        ASSERT_TRUE(driver.waitUntil([&] { return std::dynamic_pointer_cast<CreateVoucherPopUpViewController>(topController()) != nullptr; }));
        settleWithReplies();
        auto popUp = std::dynamic_pointer_cast<CreateVoucherPopUpViewController>(topController());
        ASSERT_TRUE(popUp);
        const auto body = text(popUp->labelBody);
        EXPECT_EQ(body.rfind(c.body, 0), 0u) << body;
        for (const char* wrong : {"100%", "inf", "nan"}) EXPECT_EQ(body.find(wrong), std::string::npos) << body;
        act({"tap coupon-popup-close"});
        settle();
        host->dismiss(false);
        settle();
    }
    platform::Locale::setPreferredLanguages({"en-GB"});
}

TEST_F(LoyaltyScreensTest, WithoutALoyaltyAccountNothingIsBoughtAndFailuresReachTheHost) {
    sim().script(kProfilePath, {.status = 200, .body = R"({"id":5,"customerName":"No Points","walletAccounts":[]})"});
    open(SDKMode::createVoucher);
    ASSERT_TRUE(waitForText("500.0 EGP"));
    settle();
    auto buy = platform::inspect::topCollection()->cellForItem({0, 1})->viewWithIdentifier("offer-buy");
    ASSERT_TRUE(platform::inspect::tap(buy));
    EXPECT_TRUE(waitForText("Loyalty Account Not Found"));
    EXPECT_EQ(rendering().find("hud"), std::string::npos);
    settle(5);
    EXPECT_EQ(requests(kBuyPath), 0u);
    EXPECT_TRUE(callbacks.errors.empty());

    // A failed offers load: its message as a toast, the error to the host, an empty grid.
    sim().script(kOffersPath, {.status = 500, .body = R"({"statusCode":500,"statusDescription":"Offers down"})"});
    host->dismiss(false);
    settle();
    open(SDKMode::createVoucher);
    EXPECT_TRUE(waitForText("Offers down"));
    settle();
    ASSERT_EQ(callbacks.errors.size(), 1u);
    EXPECT_EQ(callbacks.errors[0]->message(), std::optional<std::string>("Offers down"));
    EXPECT_EQ(platform::inspect::topCollection()->numberOfItems(0), 0);
    EXPECT_NE(rendering().find("Voucher values"), std::string::npos);
}

TEST_F(LoyaltyScreensTest, ABoughtVoucherStaysBoughtWhenTheProfileReloadFailsOrItsDateIsUnreadable) {
    open(SDKMode::createVoucher);
    auto screen = std::dynamic_pointer_cast<CreateVoucherViewController>(topController());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(waitForText("500.0 EGP"));
    settle();
    auto table = screen->tableView.lock();
    auto pointsShown = [&] {
        auto cell = table->cellForRow({0, 0});
        auto label = cell ? std::dynamic_pointer_cast<platform::Label>(cell->viewWithIdentifier("total-points")) : nullptr;
        return label && label->text() ? *label->text() : std::string();
    };
    // The profile's first answer, with the loyalty account, has arrived and is shown.
    ASSERT_TRUE(platform::MainQueue::shared().runUntil(
        [&] { return screen->viewModel()->customerInfo.value().getLoyaltyAccount() && !pointsShown().empty(); }, 10));
    settle();
    const auto before = pointsShown();
    EXPECT_NE(before, "0");

    // The purchase goes through, with a date the library cannot read; the profile then fails to load.
    sim().script(kBuyPath, {.body = R"({"type":"VoucherPurchase","statusCode":200,
        "pmtInfoValDataModel":{"amount":100,"status":"PAID","transactionCreationDate":"soon",
                               "discountInfo":{"promoCode":"VRK-LATE","discountAmount":10}}})"});
    sim().script(kProfilePath, {.status = 500, .body = R"({"statusCode":500,"statusDescription":"Profile down"})"});
    auto buy = platform::inspect::topCollection()->cellForItem({0, 0})->viewWithIdentifier("offer-buy");
    ASSERT_TRUE(platform::inspect::tap(buy));
    ASSERT_TRUE(waitForText("Copy Code"));
    settleWithReplies();
    settle(5);
    EXPECT_EQ(requests(kProfilePath), 2u);

    auto popUp = std::dynamic_pointer_cast<CreateVoucherPopUpViewController>(topController());
    ASSERT_TRUE(popUp);
    EXPECT_NE(text(popUp->labelBody).find("\u201CVRK-LATE\u201D"), std::string::npos) << text(popUp->labelBody);
    EXPECT_EQ(text(popUp->labelDate), "");
    // Quietly: no toast, nothing to the host, and the balance shown before stays.
    EXPECT_EQ(rendering().find("Profile down"), std::string::npos) << rendering();
    EXPECT_TRUE(callbacks.errors.empty());
    act({"tap coupon-popup-close"});
    settle();
    EXPECT_EQ(topController(), screen);
    EXPECT_EQ(pointsShown(), before);
    EXPECT_EQ(rendering().find("hud"), std::string::npos);
}
