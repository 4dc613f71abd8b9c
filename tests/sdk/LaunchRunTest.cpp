// The one rule of whose an answer is (sdk/core/LaunchRun): an answer is handled inside the launch
// that asked; once that launch was closed or replaced a read is dropped and a record runs inside
// the launch's own copies; a per-run cache keys its entry by that launch and keeps nothing for a
// launch that is no longer the latest.
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/RunGeneration.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/services/CardInfo.hpp"
#include "sdk/ui_base/Observable.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/QueueContext.hpp"
#include "tests/support/ConsoleCapture.hpp"
#include "platform/rx/PublishSubject.hpp"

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
        latest = LaunchRun::workIsLive();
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

// What a launch's code queues hops a turn (or more) with its owner: a binding box's delivery, an
// event for a main-queue subscriber, a timer and what each of them queues in turn run inside the
// launch that queued them, under the answer rule as it stands when they run.
TEST(LaunchRun, WorkALaunchQueuesRunsWithItAsOwnerWhenItRuns) {
    auto& queue = platform::MainQueue::shared();
    enum class Then { live, closed, replaced };
    for (const auto then : {Then::live, Then::closed, Then::replaced})
        for (const auto answer : {LaunchRun::Answer::reads, LaunchRun::Answer::records}) {
            SCOPED_TRACE(std::string(then == Then::live     ? "live"
                                     : then == Then::closed ? "closed"
                                                            : "replaced") +
                         (answer == LaunchRun::Answer::reads ? ", a read" : ", a record"));
            bool open = true;
            auto mona = launchFor("0101", [&] { return open; });
            Observable<int> box(0);
            platform::PublishSubject<int> events;
            struct Seen {
                const LaunchRun* owner = nullptr;
                std::string mobile;
                bool closedRead = false;
            };
            std::vector<Seen> seen;
            auto note = [&] {
                seen.push_back({LaunchRun::owner(), mobileInState(), LaunchRun::continuesClosedRead()});
            };
            box.addObserver(false, [&](const int&) { note(); });
            auto subscription = events.observeOnMain([&](const int&) {
                note();
                queue.async(note);
            });
            {
                LaunchRun::Scope scope(mona, answer, false);
                box.setValue(1);
                events.onNext(1);
                queue.asyncAfter(0.3, note);
            }
            EXPECT_EQ(LaunchRun::owner(), nullptr);
            if (then == Then::closed) open = false;
            if (then == Then::replaced) launchFor("0119");
            queue.advance(1.0);
            ASSERT_EQ(seen.size(), 4u) << "nothing queued is lost";
            for (const auto& work : seen) {
                EXPECT_EQ(work.owner, mona.get());
                EXPECT_EQ(work.mobile, "0101") << "it works on its own launch's run";
                EXPECT_EQ(work.closedRead, then != Then::live && answer == LaunchRun::Answer::reads);
            }
            EXPECT_EQ(mobileInState(), then == Then::replaced ? "0119" : "0101");
            subscription.dispose();
        }
}

TEST(LaunchRun, HostCodeAndWhatItQueuesWorkForNoLaunch) {
    auto& queue = platform::MainQueue::shared();
    auto mona = launchFor("0101");
    const LaunchRun* owner = mona.get();
    {
        LaunchRun::Scope scope(mona, LaunchRun::Answer::records);
        LaunchRun::Outside outside;
        EXPECT_EQ(LaunchRun::owner(), nullptr);
        EXPECT_EQ(LaunchRun::inScope(), nullptr);
        queue.async([&] { owner = LaunchRun::owner(); });
    }
    queue.drain();
    EXPECT_EQ(owner, nullptr);
}

// Host code the answer calls (inside an Outside) may close or replace the launch; the rule holds
// again the moment it returns: the rest of the answer reads the launch's own copies, continues a
// closed read (no further read, no callback) and may keep nothing.
TEST(LaunchRun, OnceAHostCallbackClosedTheLaunchTheRestOfItsAnswerRunsAsClosed) {
    for (const bool relaunch : {false, true}) {
        SCOPED_TRACE(relaunch ? "the host launches again" : "the host closes");
        bool open = true;
        auto mona = launchFor("0101", [&] { return open; });
        bool liveBefore = false, liveAfter = true, closedReadAfter = false;
        std::string before, after;
        auto answer = boundTo(mona, LaunchRun::Answer::reads, [&] {
            before = mobileInState();
            liveBefore = LaunchRun::workIsLive();
            {
                LaunchRun::Outside host;
                open = false;
                if (relaunch) launchFor("0119");
            }
            after = mobileInState();
            liveAfter = LaunchRun::workIsLive();
            closedReadAfter = LaunchRun::continuesClosedRead();
        });
        answer();
        EXPECT_TRUE(liveBefore);
        EXPECT_EQ(before, "0101");
        EXPECT_FALSE(liveAfter);
        EXPECT_TRUE(closedReadAfter);
        EXPECT_EQ(after, "0101") << "its own copies, not the shared run the host changed";
    }
}

// The queue's one context slot is the library's: a second install is refused and changes nothing.
TEST(LaunchRun, TheQueuesContextSlotCannotBeTakenOver) {
    testsupport::ConsoleCapture console;
    EXPECT_FALSE(platform::QueueContext::install([] { return std::shared_ptr<const void>(); },
                                                 [](const std::shared_ptr<const void>&, const platform::QueueContext::Task&) {}));
    EXPECT_TRUE(console.contains("*** QUEUE ***"));
    auto mona = launchFor("0101");
    std::string seen;
    {
        LaunchRun::Scope scope(mona, LaunchRun::Answer::reads, false);
        platform::MainQueue::shared().async([&] { seen = LaunchRun::owner() == mona.get() ? "mona" : "none"; });
    }
    platform::MainQueue::shared().drain();
    EXPECT_EQ(seen, "mona") << "queued work still carries its launch";
}
