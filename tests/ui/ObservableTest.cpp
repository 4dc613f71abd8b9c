/*
 * Pins down when an observed value is delivered and to whom. A set or an in-place change only
 * queues a delivery on the main queue; when the queue runs, the delivery uses the value and the
 * observer found at that moment. Registering an observer calls it directly unless told not to. The
 * queue is shared by the whole process, so each test runs what it queued before its captured
 * locals go out of scope.
 */
#include "platform/foundation/MainQueue.hpp"
#include "sdk/ui_base/Observable.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using platform::MainQueue;
using vorek::Observable;

TEST(Observable, AddObserverFiresAtOnceWithTheCurrentValueUnlessAskedNot) {
    Observable<int> box(5);
    std::vector<int> seen;
    box.addObserver([&](const int& v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<int>{5});

    Observable<int> quiet(5);
    std::vector<int> none;
    quiet.addObserver(false, [&](const int& v) { none.push_back(v); });
    MainQueue::shared().drain();
    EXPECT_TRUE(none.empty());
    quiet.setValue(6);
    MainQueue::shared().drain();
    EXPECT_EQ(none, std::vector<int>{6});
}

TEST(Observable, EachSetDeliversOnceOnALaterTurnWithTheValueCurrentThen) {
    Observable<int> box(0);
    std::vector<int> seen;
    box.addObserver(false, [&](const int& v) { seen.push_back(v); });
    box.setValue(1);
    box.setValue(2);
    EXPECT_TRUE(seen.empty());  // never during the setter
    MainQueue::shared().drain();
    // Two sets queue two deliveries, and both read the value when they run. The 1 was overwritten
    // by then, so the observer sees 2 twice.
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
    box.setValue(2);  // equal values still deliver
    MainQueue::shared().drain();
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Observable, DeliveryGoesToTheObserverRegisteredWhenItRuns) {
    Observable<int> box(0);
    int oldCalls = 0, newCalls = 0;
    box.addObserver(false, [&](const int&) { ++oldCalls; });
    box.setValue(1);
    box.addObserver(false, [&](const int&) { ++newCalls; });
    MainQueue::shared().drain();
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);

    box.setValue(2);
    // The delivery for 2 is already queued, but it finds no observer when it runs, so newCalls
    // stays at 1.
    box.removeObserver();
    MainQueue::shared().drain();
    EXPECT_EQ(newCalls, 1);
}

TEST(Observable, InPlaceChangeDeliversTheWholeValueOnceAndAnAbandonedOneNothing) {
    Observable<std::vector<int>> box({1});
    std::vector<std::vector<int>> seen;
    box.addObserver(false, [&](const std::vector<int>& v) { seen.push_back(v); });
    box.modify([](std::vector<int>& v) { v.push_back(2); });
    // The exception leaves modify before a delivery is queued, so only the first change is seen.
    EXPECT_THROW(box.modify([](std::vector<int>&) { throw std::runtime_error("abandoned"); }), std::runtime_error);
    MainQueue::shared().drain();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::vector<int>{1, 2}));
}

TEST(Observable, AValueSetOnAnotherThreadIsDeliveredOnTheMainThread) {
    Observable<int> box(0);
    bool delivered = false, onMain = false;
    box.addObserver(false, [&](const int&) {
        delivered = true;
        onMain = MainQueue::isMainThread();
    });
    std::thread([&] { box.setValue(7); }).join();
    // Runs the main queue on this thread until the flag is set, with a limit so that a lost
    // delivery fails the test instead of hanging it.
    EXPECT_TRUE(MainQueue::shared().runUntil([&] { return delivered; }, 5));
    EXPECT_TRUE(onMain);
}

TEST(Observable, AWaitingDeliveryOutlivesTheBoxOwner) {
    int calls = 0;
    {
        auto box = std::make_unique<Observable<int>>(0);
        box->addObserver(false, [&](const int&) { ++calls; });
        box->setValue(1);
    }
    // The box is already destroyed here. The queued delivery must keep alive whatever it needs to
    // reach the observer.
    MainQueue::shared().drain();
    EXPECT_EQ(calls, 1);
}
