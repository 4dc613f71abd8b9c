#include "sdk/core/OrderLedger.hpp"

#include "platform/foundation/RunReset.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using Standing = OrderLedger::Standing;

namespace {

class OrderLedgerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::RunReset::resetAll(); }
    OrderLedger& ledger = OrderLedger::shared();
};

} // namespace

TEST_F(OrderLedgerTest, ALaunchSeesWhatHappenedToItsOrderSinceItBeganAndALaterOneStartsFree) {
    auto before = ledger.mark();
    auto hold = ledger.hold("bakery/ORDER-1");
    auto during = ledger.mark();
    // On its way: every launch waits, whenever it began, and another order is free.
    EXPECT_EQ(ledger.standing("bakery/ORDER-1", before.get()), Standing::onItsWay);
    EXPECT_EQ(ledger.standing("bakery/ORDER-1", during.get()), Standing::onItsWay);
    EXPECT_EQ(ledger.standing("bakery/ORDER-2", during.get()), Standing::free);

    ledger.settle("bakery/ORDER-1", Standing::paid);
    hold.reset();
    auto after = ledger.mark();
    EXPECT_EQ(ledger.standing("bakery/ORDER-1", before.get()), Standing::paid);
    EXPECT_EQ(ledger.standing("bakery/ORDER-1", during.get()), Standing::paid);
    // A launch the host made once it heard of the payment is its own decision.
    EXPECT_EQ(ledger.standing("bakery/ORDER-1", after.get()), Standing::free);

    // An answer that never came stands over an earlier payment for whoever began before it.
    ledger.settle("bakery/ORDER-1", Standing::unknown);
    EXPECT_EQ(ledger.standing("bakery/ORDER-1", after.get()), Standing::unknown);
    // Only the two outcomes settle anything.
    ledger.settle("bakery/ORDER-3", Standing::onItsWay);
    ledger.settle("bakery/ORDER-3", Standing::free);
    EXPECT_EQ(ledger.standing("bakery/ORDER-3", nullptr), Standing::free);
}

TEST_F(OrderLedgerTest, HoldsCountAndASettlementGoesWithTheLastLaunchBegunBeforeIt) {
    auto first = ledger.hold("o");
    auto second = ledger.hold("o");
    first.reset();
    EXPECT_EQ(ledger.standing("o", nullptr), Standing::onItsWay);
    second.reset();
    EXPECT_EQ(ledger.standing("o", nullptr), Standing::free);
    EXPECT_EQ(ledger.entries(), 0u);

    auto older = ledger.mark();
    auto newer = ledger.mark();
    for (int i = 0; i < 100; ++i) ledger.settle("order " + std::to_string(i), Standing::paid);
    EXPECT_EQ(ledger.entries(), 100u);
    older.reset();
    EXPECT_EQ(ledger.entries(), 100u) << "the newer launch began before them too";
    EXPECT_EQ(ledger.standing("order 7", newer.get()), Standing::paid);
    newer.reset();
    EXPECT_EQ(ledger.entries(), 0u);
}

TEST_F(OrderLedgerTest, ARunResetForgetsHoldsAndSettlementsAndAHoldFromBeforeItChangesNothingAfter) {
    auto mark = ledger.mark();
    auto stale = ledger.hold("o");
    ledger.settle("p", Standing::paid);
    platform::RunReset::resetAll();
    EXPECT_EQ(ledger.standing("o", mark.get()), Standing::free);
    EXPECT_EQ(ledger.standing("p", mark.get()), Standing::free);
    auto fresh = ledger.hold("o");
    stale.reset();
    EXPECT_EQ(ledger.standing("o", mark.get()), Standing::onItsWay);
}
