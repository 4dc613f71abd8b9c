// The loyalty service against the loopback gateway: profile, both histories page by page, the
// program's offers and a voucher purchase that debits points; every call completes exactly once.
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/services/PaymentInfo.hpp"
#include "tests/support/ConsoleCapture.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using platform::Json;
using namespace vorek;

namespace {
const std::string kMonaToken = "tok-mona-5d41402abc4b2a76";
// The "+" and "=" in this code make every query that carries it a test of percent-encoding: they
// must travel as %2B and %3D.
const std::string kMonaMerchant = "1tSa6uxz2nRbgY+b+cZGyA==";

// What a completion handed over. The value-initialised result is an empty optional or a null
// pointer, so if no completion came the outcome shows zero calls and no value.
template <class T>
struct Outcome {
    int calls = 0;
    T result{};
    std::shared_ptr<VorekError> error;
};

// Runs `start` (which calls the service with the given completion), pumps until it completes,
// then keeps pumping a little to catch a second completion.
template <class T, class Start>
Outcome<T> await(Start start) {
    // Held by shared pointer because the completion keeps its own reference; one that arrives
    // after await has returned still writes to live memory.
    auto out = std::make_shared<Outcome<T>>();
    start([out](T result, std::shared_ptr<VorekError> error) {
        ++out->calls;
        out->result = std::move(result);
        out->error = std::move(error);
    });
    // Nothing has pumped the main queue yet, so a count above zero here means that the service
    // completed inside the call itself.
    EXPECT_EQ(out->calls, 0) << "completed before the call returned";
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. After a timeout
    // the empty outcome is still returned, so callers check the result before they dereference it.
    EXPECT_TRUE(platform::MainQueue::shared().runUntil([&] { return out->calls > 0; }, 20));
    platform::MainQueue::shared().runFor(0.05);
    EXPECT_EQ(out->calls, 1);
    // Returns a copy; a completion later than this point changes only the shared outcome, not what
    // the test looks at.
    return *out;
}

class LoyaltyFlowTest : public testsupport::SimulatorTest {
protected:
    // Puts a launch in place for one customer and merchant. The address, customer and merchant are
    // assigned after initializeLaunchSDK, so these values stand whatever that call sets. It reads
    // the simulator's URL, so the base fixture must be set up first, and a test may call it again
    // to switch customer.
    void launchAs(const std::string& token, const std::string& mobile, const std::string& merchantCode) {
        auto run = SDKInitializeModel::shared();
        run->initializeLaunchSDK(nullptr, false);
        VorekSDKConfigurationManager::shared()->serverAddress = sim().baseURL();
        auto customer = std::make_shared<LaunchCustomerModel>("Customer", "c@example.com", mobile);
        customer->setToken(token);
        run->customer = customer;
        run->merchant = std::make_shared<LaunchMerchantModel>(merchantCode, "order-1", "9f1e2d3c4b5a69788796a5b4c3d2e1f0");
    }
    void SetUp() override {
        // The base set-up goes first because launchAs asks the simulator for its URL.
        testsupport::SimulatorTest::SetUp();
        launchAs(kMonaToken, "01012345678", kMonaMerchant);
    }
    // Sends a real request each time and returns what came back without storing it in LoyaltyInfo.
    // A test that needs the cached profile calls setCustomerInfo itself, and one that counts
    // auth-data requests must count these too.
    std::optional<CustomerLoyaltyInfo> profile() {
        auto got = await<std::optional<CustomerLoyaltyInfo>>([](auto done) { LoyaltyInfo::shared()->fetchCustomerInfo(done); });
        EXPECT_FALSE(got.error);
        return got.result;
    }
    std::vector<gatewaysim::RecordedRequest> requestsTo(const std::string& path) {
        std::vector<gatewaysim::RecordedRequest> found;
        // Compares the whole path, with the leading slash added, so "promo/vouchers/buy" does not
        // pick up "promo/customer-vouchers". The matches keep the order in which the simulator
        // lists them.
        for (const auto& r : sim().recordedRequests())
            if (r.path == "/" + path) found.push_back(r);
        return found;
    }
};

} // namespace

TEST_F(LoyaltyFlowTest, LoadsTheProfileWithItsPointsAndCashAccounts) {
    auto info = profile();
    ASSERT_TRUE(info);
    auto points = info->getLoyaltyAccount();
    ASSERT_TRUE(points);
    EXPECT_GT(*points->balance, 0);
    EXPECT_TRUE(points->monetaryValue);
    ASSERT_TRUE(info->getCashAccount());
    // An exact comparison is fine for this amount, since 750.5 has an exact binary form.
    EXPECT_EQ(*info->getCashAccount()->balance, 750.5);
    // Fetching never fills the cache; that is the caller's choice.
    EXPECT_FALSE(LoyaltyInfo::shared()->customerInfo());
    auto sent = requestsTo("dodeduvo-api/api/customers/auth-data");
    // Reading both accounts above cost no further request; they come out of the one profile
    // already fetched.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].query, "");
    // The customer is identified by the bearer token alone, as the query just checked is empty.
    EXPECT_EQ(sent[0].header("Authorization").value_or(""), "Bearer " + kMonaToken);
}

TEST_F(LoyaltyFlowTest, PagesThroughBothHistoriesToTheirTotals) {
    std::vector<LoyaltyTransactionModels> transactions;
    // A negative total means that no page has answered yet, so the first page is requested even
    // though nothing is collected.
    std::int64_t total = -1;
    for (std::int64_t page = 0; total < 0 || static_cast<std::int64_t>(transactions.size()) < total; ++page) {
        // Stops the test when the collected entries never add up to the total, which would
        // otherwise keep the loop asking for further pages.
        ASSERT_LT(page, 10) << "paging never reached the total";
        auto got = await<std::optional<CustomerPointsHistoryModel>>(
            [page](auto done) { LoyaltyInfo::shared()->fetchCustomerPointsHistory(page, done); });
        ASSERT_FALSE(got.error);
        ASSERT_TRUE(got.result && got.result->loyaltyTransactionModels);
        ASSERT_FALSE(got.result->loyaltyTransactionModels->empty());
        // A missing count is taken as 0, which ends the loop after this page; the check for at
        // least 23 then fails.
        total = got.result->resultCount.value_or(0);
        for (auto& t : *got.result->loyaltyTransactionModels) transactions.push_back(t);
    }
    EXPECT_GE(total, 23);
    // The loop also ends when more entries than the total were collected, for instance when a page
    // was repeated, so equality is checked separately.
    EXPECT_EQ(static_cast<std::int64_t>(transactions.size()), total);

    std::vector<Vouchers> vouchers;
    total = -1;
    // The same loop for vouchers. With a total of 14 and the size of 10 seen in the query below,
    // page 0 brings 10 entries and page 1 the other 4. There is no check for an empty page here,
    // so the page limit alone stops a history that does not grow.
    for (std::int64_t page = 0; total < 0 || static_cast<std::int64_t>(vouchers.size()) < total; ++page) {
        ASSERT_LT(page, 10);
        auto got = await<std::optional<CustomerVouchersHistoryModel>>(
            [page](auto done) { LoyaltyInfo::shared()->fetchCustomerVouchersHistory(page, done); });
        ASSERT_FALSE(got.error);
        ASSERT_TRUE(got.result && got.result->vouchers);
        total = got.result->totalElements.value_or(0);
        for (auto& v : *got.result->vouchers) vouchers.push_back(v);
    }
    EXPECT_GE(total, 14);
    auto pages = requestsTo("dodeduvo-api/api/merchant/promo/customer-vouchers");
    // At least 14 vouchers at 10 a page need two requests; the check also guards the index used
    // next.
    ASSERT_GE(pages.size(), 2u);
    // The raw query is compared, not the decoded values, so this pins the encoding, the order of
    // the items and the counting of pages from zero.
    EXPECT_EQ(pages[1].query, "merchantAccNo=1tSa6uxz2nRbgY%2Bb%2BcZGyA%3D%3D&mobileNo=01012345678&page=1&size=10");
}

TEST_F(LoyaltyFlowTest, AMobileNumberWithPlusReachesTheGatewayIntact) {
    // Replaces the launch made in SetUp; the calls below go out for this customer and merchant.
    launchAs("tok-hana-a87ff679a2f3e71d", "+201055500011", "7KqRmT2vX9pLw3zN");
    auto got = await<std::optional<CustomerPointsHistoryModel>>(
        [](auto done) { LoyaltyInfo::shared()->fetchCustomerPointsHistory(0, done); });
    ASSERT_FALSE(got.error) << got.error->message().value_or("");
    // This customer's whole history fits on the first page, so the count and the number of entries
    // must agree.
    EXPECT_EQ(got.result->resultCount.value_or(0), static_cast<std::int64_t>(got.result->loyaltyTransactionModels->size()));
    // A "+" sent unencoded would be read as a space in the query, and the number would no longer
    // match. Using at(0) throws if no request was recorded.
    EXPECT_EQ(requestsTo("dodeduvo-api/api/merchant/promo/customer-points").at(0).queryValue("mobileNo"), "+201055500011");
}

TEST_F(LoyaltyFlowTest, BuysAVoucherWithPointsAndGetsItsCouponCode) {
    auto before = profile();
    ASSERT_TRUE(before && before->getLoyaltyAccount());
    // A copy taken before the purchase. It is the account paid with, the source of the expected
    // request body and the starting balance for the last check.
    auto account = *before->getLoyaltyAccount();
    // Fills the cache on purpose, so that finding it empty after the purchase means something.
    LoyaltyInfo::shared()->setCustomerInfo(before);

    auto offers = await<std::optional<std::vector<ProgramVouchersModel>>>(
        [](auto done) { LoyaltyInfo::shared()->fetchProgramVouchers(done); });
    ASSERT_FALSE(offers.error);
    ASSERT_EQ(offers.result->size(), 3u);
    const auto offer = offers.result->front();
    // Pins the price that the balance check at the end subtracts.
    ASSERT_EQ(*offer.gift->loyaltyPointCost, 2000);

    // Both completions append to one shared list, each as a response and error pair, so that a
    // third call would show up as an extra entry.
    auto out = std::make_shared<std::vector<std::pair<std::shared_ptr<VoucherSubmitionResponse>, std::shared_ptr<VorekError>>>>();
    LoyaltyInfo::shared()->createVoucher(offer, account, [out](auto r, auto e) { out->push_back({r, e}); });
    // A second tap while the first purchase is under way is refused without being sent.
    LoyaltyInfo::shared()->createVoucher(offer, account, [out](auto r, auto e) { out->push_back({r, e}); });
    EXPECT_TRUE(platform::MainQueue::shared().runUntil([&] { return out->size() == 2; }, 20));
    // Pumps on after the second answer, so that a repeated completion would make the size check
    // fail.
    platform::MainQueue::shared().runFor(0.05);
    ASSERT_EQ(out->size(), 2u);
    // The entries are told apart by which half is set, not by position, since the refusal may
    // arrive before the purchase is answered.
    auto refused = std::find_if(out->begin(), out->end(), [](auto& p) { return p.second != nullptr; });
    auto bought = std::find_if(out->begin(), out->end(), [](auto& p) { return p.first != nullptr; });
    ASSERT_NE(refused, out->end());
    ASSERT_NE(bought, out->end());
    // This is the code for a purchase refused because another one is still under way.
    EXPECT_EQ(*refused->second->errorCode(), 9944);
    EXPECT_FALSE(bought->second);
    // Calling rfind with position 0 only tries a match at the start, so a result of 0 means that
    // the code begins with "VRK-".
    EXPECT_EQ(bought->first->couponCode().rfind("VRK-", 0), 0u);
    EXPECT_FALSE(LoyaltyInfo::shared()->customerInfo()) << "a purchase answer empties the cached profile";

    auto sent = requestsTo("dodeduvo-api/api/merchant/promo/vouchers/buy");
    // Two calls but one request: the refused purchase never reached the gateway, so points can be
    // debited only once.
    ASSERT_EQ(sent.size(), 1u);
    // The wallet account is expected as the library's own encoder writes it, so the check is that
    // the chosen account goes out whole; the other fields are fixed values.
    Json expected = {{"loyaltyProgramId", 31}, {"offerId", 501}, {"voucherAmount", 100},
                     {"customerIdentifier", "01012345678"}, {"merchantAccountNumber", kMonaMerchant},
                     {"walletAccount", Json::parse(platform::coding::encode(account)->dump())}};
    EXPECT_EQ(Json::parse(sent[0].body), expected);

    // Fetched anew, because the balance has to come from the gateway and the cached profile is
    // gone.
    auto after = profile();
    EXPECT_EQ(*after->getLoyaltyAccount()->balance, *account.balance - 2000);
}

TEST_F(LoyaltyFlowTest, AnAnswerThatFailsDecodingStillHandsOverItsCouponCode) {
    // The scripted reply reports status 200 and holds a promoCode, yet it does not decode into the
    // full response. The completion then carries both a result and an error, so an error alone
    // does not mean that there is no coupon to show.
    sim().script("dodeduvo-api/api/merchant/promo/vouchers/buy",
                 {200, "application/json",
                  R"({"statusCode":200,"pmtInfoValDataModel":{"discountInfo":{"promoCode":"CPN-77","discountAmount":15}}})"});
    // Has to exist before the call, or the error line printed during decoding would be missed.
    testsupport::ConsoleCapture console;
    auto got = await<std::shared_ptr<VoucherSubmitionResponse>>([](auto done) {
        WalletAccounts account;
        account.accountTypeCode = "LYA";
        ProgramVouchersModel offer;
        offer.id = 501;
        LoyaltyInfo::shared()->createVoucher(offer, account, done);
    });
    ASSERT_TRUE(got.result);
    EXPECT_EQ(got.result->couponCode(), "CPN-77");
    ASSERT_TRUE(got.error);
    EXPECT_EQ(*got.error->errorCode(), 102);
    EXPECT_TRUE(console.contains("*** ERROR *** "));
    // createVoucher refuses a purchase while one is under way, so this state has to end after a
    // failed decode as well as after a success.
    EXPECT_FALSE(LoyaltyInfo::shared()->isPurchaseInFlight());
}

TEST_F(LoyaltyFlowTest, FailuresCompleteOnceWithTheClientsError) {
    // An empty array is a valid answer: the result is present and holds no offers, which differs
    // from the absent result of a failure.
    sim().script("dodeduvo-api/api/merchant/promo/program/vouchers", {200, "application/json", "[]"});
    auto empty = await<std::optional<std::vector<ProgramVouchersModel>>>(
        [](auto done) { LoyaltyInfo::shared()->fetchProgramVouchers(done); });
    EXPECT_FALSE(empty.error);
    EXPECT_TRUE(empty.result && empty.result->empty());

    // The body holds a walletAccounts list, but the 500 status decides: the caller gets an error
    // and no profile.
    sim().script("dodeduvo-api/api/customers/auth-data",
                 {500, "application/json", R"({"statusCode":500,"statusDescription":"down","walletAccounts":[]})"});
    auto failed = await<std::optional<CustomerLoyaltyInfo>>([](auto done) { LoyaltyInfo::shared()->fetchCustomerInfo(done); });
    EXPECT_FALSE(failed.result);
    ASSERT_TRUE(failed.error);

    // The amount is given as text. The page is dropped as a whole with error 102, unlike the
    // voucher purchase, which still hands over what it could read.
    sim().script("dodeduvo-api/api/merchant/promo/customer-points",
                 {200, "application/json", R"({"loyaltyTransactionModels":[{"amount":"5"}]})"});
    testsupport::ConsoleCapture console;
    auto undecodable = await<std::optional<CustomerPointsHistoryModel>>(
        [](auto done) { LoyaltyInfo::shared()->fetchCustomerPointsHistory(0, done); });
    EXPECT_FALSE(undecodable.result);
    EXPECT_EQ(*undecodable.error->errorCode(), 102);
    EXPECT_TRUE(console.contains("*** ERROR *** "));

    // The space makes this an unusable host. The step comes last because the changed address would
    // also stop the scripted replies from being reached.
    VorekSDKConfigurationManager::shared()->serverAddress = "http://bad host/";
    auto unreachable = await<std::optional<CustomerVouchersHistoryModel>>(
        [](auto done) { LoyaltyInfo::shared()->fetchCustomerVouchersHistory(0, done); });
    EXPECT_TRUE(unreachable.error);
}

TEST_F(LoyaltyFlowTest, PaysWithPointsAndSpendsTheRedemption) {
    SDKInitializeModel::shared()->customer->setCustomerProfileId("cust-777");
    auto before = profile();
    ASSERT_TRUE(before && before->getLoyaltyAccount());
    // Kept as a plain number, because the cached profile is emptied by the payment.
    const double balance = *before->getLoyaltyAccount()->balance;
    auto loyalty = LoyaltyInfo::shared();
    loyalty->setCustomerInfo(before);
    // The fractional 500.2 points leave as 501.0 in the request below: points are rounded up to a
    // whole number. The monetary value of 25.01 is not rounded.
    loyalty->setLoyaltyPoints(500.2);
    loyalty->setLoyaltyPointsMonetary(25.01);

    auto paid = await<std::shared_ptr<PaymentChargeResponse>>(
        [](auto done) { PaymentInfo::shared()->payUsingLoyalty(25.5, nullptr, done); });
    ASSERT_FALSE(paid.error) << paid.error->message().value_or("");
    ASSERT_TRUE(paid.result);
    EXPECT_EQ(paid.result->paymentMethod.value_or(""), "Loyalty");
    // The comparison allows for rounding, as 25.5 minus 25.01 is not exact in binary. The fallback
    // of -1 makes a missing amount fail.
    EXPECT_DOUBLE_EQ(paid.result->paymentAmount.value_or(-1), 0.49);  // 25.50 less the 25.01 redeemed
    EXPECT_TRUE(paid.result->referenceNumber);
    // A successful payment uses up the redemption and the cached profile, so the same points
    // cannot be offered for a second payment.
    EXPECT_FALSE(loyalty->loyaltyPoints());
    EXPECT_FALSE(loyalty->loyaltyPointsMonetary());
    EXPECT_FALSE(loyalty->customerInfo());

    auto sent = requestsTo("dodeduvo-api/api/payments/charge");
    ASSERT_EQ(sent.size(), 1u);
    auto body = nlohmann::json::parse(sent[0].body);
    // A fixed value, so a change to any launch value or amount that goes into the signature needs
    // a new one here.
    EXPECT_EQ(body["signature"], "33E40AB2DE2FD404069C19D7060CA8116FC67989CE1B8E27416988ACDE9EFCCE");
    EXPECT_EQ(body["loyaltyPoints"], 501.0);
    EXPECT_EQ(body["loyaltyAccount"]["accountTypeCode"], "LYA");
    // The 501 points redeemed, and 10 more that pay the 0.49 left.
    EXPECT_EQ(*profile()->getLoyaltyAccount()->balance, balance - 511);
}

TEST_F(LoyaltyFlowTest, ATamperedOrUnaffordableLoyaltyChargeIsRefused) {
    SDKInitializeModel::shared()->customer->setCustomerProfileId("cust-777");
    // A signature set on the run is the one sent, and this one cannot match the charge, so the
    // gateway turns it down.
    SDKInitializeModel::shared()->signature = "00";
    auto tampered = await<std::shared_ptr<PaymentChargeResponse>>(
        [](auto done) { PaymentInfo::shared()->payUsingLoyalty(25.5, nullptr, done); });
    EXPECT_FALSE(tampered.result);
    ASSERT_TRUE(tampered.error);

    // Cleared so that the second charge can fail only for its amount and not for the signature.
    SDKInitializeModel::shared()->signature.reset();
    LoyaltyInfo::shared()->setLoyaltyPointsMonetary(5);
    auto tooMuch = await<std::shared_ptr<PaymentChargeResponse>>(
        [](auto done) { PaymentInfo::shared()->payUsingLoyalty(1e7, nullptr, done); });
    EXPECT_FALSE(tooMuch.result);
    ASSERT_TRUE(tooMuch.error);
    // The counterpart of the successful payment, which clears this value. An empty optional does
    // not equal 5.0, so a lost redemption fails here too.
    EXPECT_EQ(LoyaltyInfo::shared()->loyaltyPointsMonetary(), 5.0) << "a refused payment spends nothing";
}
