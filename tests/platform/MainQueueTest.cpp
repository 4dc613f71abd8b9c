#include "platform/foundation/MainQueue.hpp"

#include "tests/support/ConsoleCapture.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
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

TEST(MainQueue, TheMainThreadIsTheProcesssFirstThreadWhoeverAsksFirst) {
    bool workerIsMain = true, ranOnMain = false;
    // Posting to the queue, or asking for it, makes no thread the main one; neither does trying to
    // run it.
    std::thread([&] {
        MainQueue::shared().async([&] { ranOnMain = MainQueue::isMainThread(); });
        MainQueue::shared().drain();
        workerIsMain = MainQueue::isMainThread();
    }).join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(MainQueue::isMainThread());
    EXPECT_EQ(MainQueue::shared().drain(), 1u);
    EXPECT_TRUE(ranOnMain);
}

TEST(MainQueue, AnotherThreadAskingToRunTheQueueWhileTheMainThreadRunsItIsRefusedAtOnce) {
    auto& q = MainQueue::shared();
    // The loop's source records every thread that serves it; a refused run must not touch it.
    std::mutex servedMutex;
    std::vector<bool> servedOnMain;
    auto served = [&] {
        std::lock_guard lock(servedMutex);
        servedOnMain.push_back(MainQueue::isMainThread());
    };
    bool sourceBusy = true;
    q.setSource({.isActive = [&] { served(); return sourceBusy; },
                 .wait = [&](double) { served(); sourceBusy = false; },
                 .wake = [] {}});
    testsupport::ConsoleCapture console;
    std::vector<bool> tasksOnMain;
    auto task = [&] { tasksOnMain.push_back(MainQueue::isMainThread()); };
    std::size_t drained = 99;
    bool pumped = true, conditionAsked = false;
    double clockSeen = -1;
    q.async([&] {
        // The main thread runs the queue now; ready work and a due timer wait behind this task.
        q.async(task);
        q.asyncAfter(0, task);
        q.asyncAfter(1, task);
        const double before = q.now();
        std::thread worker([&] {
            drained = q.drain();
            pumped = q.runUntil([&] { return conditionAsked = true; }, 5);
            q.runFor(1);
            q.advance(1);
            clockSeen = q.now() - before;
        });
        worker.join();
    });
    q.drain();
    EXPECT_EQ(drained, 0u);
    EXPECT_FALSE(pumped);
    EXPECT_FALSE(conditionAsked);
    EXPECT_EQ(clockSeen, 0) << "a refused run moves no clock";
    EXPECT_EQ(tasksOnMain, (std::vector<bool>{true, true})) << "the worker ran no task";
    EXPECT_TRUE(servedOnMain.empty()) << "the worker served the source";
    // The worker was told once, naming what it asked for first.
    std::size_t told = 0;
    for (const auto& line : console.lines()) told += line.find("refused") != std::string::npos;
    EXPECT_EQ(told, 1u);
    EXPECT_TRUE(console.contains("MainQueue::drain refused: called on a thread other than the main thread"));

    // The main thread runs on: the timer, and the source it serves itself.
    q.advance(1);
    EXPECT_EQ(tasksOnMain.size(), 3u);
    EXPECT_TRUE(q.runUntil([&] { return !sourceBusy; }, 5));
    EXPECT_FALSE(servedOnMain.empty());
    for (bool onMain : servedOnMain) EXPECT_TRUE(onMain);
    q.setSource({});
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
