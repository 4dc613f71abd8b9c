// The one rule of whose an answer is (sdk/core/LaunchRun): an answer is handled inside the launch
// that asked; once that launch was closed or replaced a read is dropped and a record runs inside
// the launch's own copies; a per-run cache keys its entry by that launch and keeps nothing for a
// launch that is no longer the latest.
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/RunGeneration.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/services/CardInfo.hpp"

#include <gtest/gtest.h>

using namespace vorek;

namespace {

/// Starts a launch for `mobile` as the entry operations do; `open` tells whether it is open.
std::shared_ptr<const LaunchRun> launchFor(const std::string& mobile, std::function<bool()> open = nullptr) {
    auto customer = std::make_shared<LaunchCustomerModel>("Customer", "c@example.com", mobile);
    auto merchant = std::make_shared<LaunchMerchantModel>(std::string("M1"), std::string("R1"), std::string("K1"));
    SDKInitializeModel::shared()->initializeLaunchSDK(
        std::make_shared<VorekLaunchModel>(customer, merchant, ChargeItems{}, std::nullopt), false);
    return LaunchRun::capture(std::move(open));
}

/// A completion bound to `run` as the gateway client binds it, sending `answer`.
std::function<void()> boundTo(const std::shared_ptr<const LaunchRun>& run, LaunchRun::Answer answer,
                              std::function<void()> handle) {
    LaunchRun::Scope scope(run, answer);
    return LaunchRun::answerFor(std::move(handle), "test");
}

std::string mobileInState() {
    auto customer = SDKInitializeModel::shared()->customer;
    return customer ? customer->customerMobile().value_or("") : "";
}

} // namespace

TEST(LaunchRun, ALiveLaunchsAnswerRunsWithItAsOwnerOnTheSharedState) {
    auto mona = launchFor("0101");
    std::string seen;
    const LaunchRun* owner = nullptr;
    auto answer = boundTo(mona, LaunchRun::Answer::reads, [&] {
        seen = mobileInState();
        owner = LaunchRun::owner();
    });
    answer();
    EXPECT_EQ(seen, "0101");
    EXPECT_EQ(owner, mona.get());
    EXPECT_EQ(LaunchRun::owner(), nullptr) << "the owner ends with the answer";
}

TEST(LaunchRun, AReadOfAReplacedOrClosedLaunchIsDropped) {
    auto mona = launchFor("0101");
    bool handled = false;
    auto answer = boundTo(mona, LaunchRun::Answer::reads, [&] { handled = true; });
    launchFor("0119");
    answer();
    EXPECT_FALSE(handled) << "replaced";

    bool open = true;
    auto karim = launchFor("0119", [&] { return open; });
    auto closed = boundTo(karim, LaunchRun::Answer::reads, [&] { handled = true; });
    open = false;
    closed();
    EXPECT_FALSE(handled) << "closed";
}

TEST(LaunchRun, ARecordOfAReplacedLaunchRunsInsideItsOwnCopiesAndWritesNoSharedCache) {
    auto mona = launchFor("0101");
    std::string seen;
    bool latest = true;
    auto answer = boundTo(mona, LaunchRun::Answer::records, [&] {
        seen = mobileInState();
        latest = RunGeneration::isLatest();
        LoyaltyInfo::shared()->setLoyaltyPoints(500);
        CardInfo::shared()->setSavedCards(std::vector<SavedCard>{SavedCard{.lastFourDigits = std::string("1111")}});
    });
    launchFor("0119");
    LoyaltyInfo::shared()->setLoyaltyPoints(20);
    answer();
    EXPECT_EQ(seen, "0101") << "the answer reads its own launch";
    EXPECT_FALSE(latest);
    EXPECT_EQ(mobileInState(), "0119") << "the shared run state is the next launch's still";
    EXPECT_EQ(LoyaltyInfo::shared()->loyaltyPoints(), 20.0);
    EXPECT_FALSE(CardInfo::shared()->savedCards());
}

TEST(LaunchRun, APerRunCacheIsReadOnlyByTheLaunchThatFilledIt) {
    auto mona = launchFor("0101");
    CardInfo::shared()->setSavedCards(std::vector<SavedCard>{SavedCard{.lastFourDigits = std::string("1111")}});
    EXPECT_TRUE(CardInfo::shared()->savedCards());
    auto karim = launchFor("0119");
    EXPECT_FALSE(CardInfo::shared()->savedCards()) << "the next launch finds it empty";
    {
        LaunchRun::Scope scope(mona);
        EXPECT_EQ(RunGeneration::current(), mona->generation());
        EXPECT_TRUE(CardInfo::shared()->savedCards()) << "its own launch still reads its entry";
    }
    CardInfo::shared()->setSavedCards(std::vector<SavedCard>{});
    LaunchRun::Scope scope(mona);
    EXPECT_FALSE(CardInfo::shared()->savedCards()) << "the next launch's entry is not the first one's";
    (void)karim;
}

TEST(LaunchRun, HostCodeInsideARecordsCopiesRunsOnTheSharedRunAndALaunchThereWritesIt) {
    auto mona = launchFor("0101");
    std::string inCopies, outside, afterwards;
    auto answer = boundTo(mona, LaunchRun::Answer::records, [&] {
        inCopies = mobileInState();
        {
            // The host's callback: no launch in scope; a launch it makes writes the shared run.
            LaunchRun::Outside host;
            EXPECT_EQ(LaunchRun::owner(), nullptr);
            EXPECT_EQ(LaunchRun::inScope(), nullptr);
            outside = mobileInState();
            launchFor("0122");
        }
        afterwards = mobileInState();
    });
    launchFor("0119");
    answer();
    EXPECT_EQ(inCopies, "0101");
    EXPECT_EQ(outside, "0119") << "the host reads the shared run, not the answer's copies";
    EXPECT_EQ(afterwards, "0101") << "the answer goes on inside its own copies";
    EXPECT_EQ(mobileInState(), "0122") << "the host's launch is the shared run's";
}
