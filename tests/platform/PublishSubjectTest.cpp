/*
 * Exercises how a subject delivers values, directly and by way of the main queue. A plain
 * subscription is called within onNext, while observeOnMain leaves each value waiting in
 * MainQueue, so those tests must run the queue before they see anything. Destroying a DisposeBag
 * ends the subscriptions put into it, even for values already queued.
 */
#include "platform/foundation/MainQueue.hpp"
#include "platform/rx/DisposeBag.hpp"
#include "platform/rx/PublishSubject.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using platform::DisposeBag;
using platform::MainQueue;
using platform::PublishSubject;

TEST(PublishSubject, DeliversToCurrentSubscribersUntilDisposed) {
    PublishSubject<int> subject;
    std::vector<int> got;
    subject.onNext(0);
    auto sub = subject.subscribe([&](const int& v) { got.push_back(v); });
    subject.onNext(1);
    sub.dispose();
    subject.onNext(2);
    EXPECT_EQ(got, std::vector<int>{1});
    EXPECT_EQ(subject.subscriberCount(), 0u);
}

TEST(PublishSubject, ObserveOnMainDeliversInOrderOnTheMainThread) {
    PublishSubject<int> subject;
    std::vector<int> got;
    bool allOnMain = true;
    DisposeBag bag;
    subject.observeOnMain([&](const int& v) {
        allOnMain = allOnMain && MainQueue::isMainThread();
        got.push_back(v);
    }) | bag;
    std::thread sender([&] {
        for (int i = 0; i < 5; ++i) subject.onNext(i);
    });
    sender.join();
    // The sender has finished, yet nothing has arrived: its five values wait until runUntil runs
    // the queue on this thread.
    EXPECT_TRUE(got.empty());
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return got.size() == 5; }, 5));
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(allOnMain);
}

TEST(DisposeBag, EndsItsSubscriptionsWhenDestroyed) {
    PublishSubject<std::string> subject;
    int calls = 0;
    {
        DisposeBag bag;
        subject.observeOnMain([&](const std::string&) { ++calls; }) | bag;
        subject.onNext("queued before the bag goes");
    }
    subject.onNext("after");
    // Running the queue gives the value posted inside the block its chance to arrive; the ended
    // subscription must swallow it.
    MainQueue::shared().drain();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(subject.subscriberCount(), 0u);
}
