#include "platform/foundation/MainQueue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using platform::MainQueue;

TEST(MainQueue, AsyncRunsOnALaterTurnInOrder) {
    auto& q = MainQueue::shared();
    std::vector<int> order;
    q.async([&] { order.push_back(1); q.async([&] { order.push_back(3); }); });
    q.async([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    q.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainQueue, DelayedWorkRunsOnlyWhenTheClockIsAdvanced) {
    auto& q = MainQueue::shared();
    std::vector<int> order;
    q.asyncAfter(3, [&] { order.push_back(3); });
    q.asyncAfter(1, [&] { order.push_back(1); q.asyncAfter(1, [&] { order.push_back(2); }); });
    q.drain();
    EXPECT_TRUE(order.empty());
    q.advance(2.5);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    q.advance(0.5);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainQueue, TheMainThreadIsTheThreadThatRunsTheQueue) {
    auto& q = MainQueue::shared();
    q.drain();
    bool workerBefore = true, ranAsMain = false;
    std::thread worker([&] {
        // Asking for the queue, or posting to it, makes no thread the main one.
        workerBefore = MainQueue::isMainThread();
        q.async([&] { ranAsMain = MainQueue::isMainThread(); });
        // Running it does.
        q.drain();
    });
    worker.join();
    EXPECT_FALSE(workerBefore);
    EXPECT_TRUE(ranAsMain);
    EXPECT_FALSE(MainQueue::isMainThread()) << "the worker ran the queue last";
    q.drain();
    EXPECT_TRUE(MainQueue::isMainThread());
}

TEST(MainQueue, WorkPostedFromAnotherThreadRunsOnTheMainThread) {
    auto& q = MainQueue::shared();
    std::atomic<bool> ranOnMain{false};
    bool done = false;
    EXPECT_TRUE(MainQueue::isMainThread());
    std::thread worker([&] {
        EXPECT_FALSE(MainQueue::isMainThread());
        q.async([&] {
            ranOnMain = MainQueue::isMainThread();
            done = true;
        });
    });
    EXPECT_TRUE(q.runUntil([&] { return done; }, 5));
    worker.join();
    EXPECT_TRUE(ranOnMain);
}

TEST(MainQueue, RunUntilGivesUpAfterItsTimeout) {
    EXPECT_FALSE(MainQueue::shared().runUntil([] { return false; }, 0.05));
}

TEST(MainQueue, RunUntilAsksItsConditionWithoutHoldingTheQueueWhenItTimesOut) {
    // The last look at the condition, after the time-out, may read and post to the queue.
    auto& q = MainQueue::shared();
    int asked = 0;
    EXPECT_FALSE(q.runUntil(
        [&] {
            ++asked;
            q.async([] {});
            return q.pendingCount() == 0;
        },
        0.02));
    EXPECT_GT(asked, 1);
    q.drain();
}
