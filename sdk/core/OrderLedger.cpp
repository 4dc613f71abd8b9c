/*
 * Keeps, under one mutex, a count of open holds for each order, the last settlement of each order
 * and the marks of live launches. Settlements are numbered by `events_`, and a mark stores the
 * number reached when it was taken, so comparing the two tells which came first. Holds and marks
 * undo themselves when their last owner lets go. `prune` takes no lock itself and expects its
 * caller to hold the mutex.
 */
#include "sdk/core/OrderLedger.hpp"

#include "platform/foundation/RunReset.hpp"

#include <utility>

namespace vorek {

OrderLedger& OrderLedger::shared() {
    // Never destroyed: a launch's run or a step's hold let go as the process ends still finds it.
    static auto* ledger = new OrderLedger;
    static const bool hooked = [] {
        platform::RunReset::registerHook("vorek.OrderLedger", [] {
            std::lock_guard lock(ledger->mutex_);
            ledger->onItsWay_.clear();
            ledger->settled_.clear();
            // `events_` and the live marks are left alone, so a mark taken before the reset still
            // compares correctly with later settlements.
            ++ledger->resets_;
        });
        return true;
    }();
    (void)hooked;
    return *ledger;
}

OrderLedger::Mark::~Mark() { OrderLedger::shared().forget(at_); }

std::shared_ptr<const OrderLedger::Mark> OrderLedger::mark() {
    std::lock_guard lock(mutex_);
    auto mark = std::shared_ptr<const Mark>(new Mark(events_));
    // Two marks with no settlement between them carry the same number, hence a multiset.
    liveMarks_.insert(events_);
    return mark;
}

std::shared_ptr<void> OrderLedger::hold(const std::string& order) {
    std::lock_guard lock(mutex_);
    ++onItsWay_[order];
    auto resets = resets_;
    // Let go with its last owner; a hold from before a run reset changes nothing after it.
    return std::shared_ptr<void>(new std::pair<std::string, std::uint64_t>(order, resets), [this](void* raw) {
        auto* held = static_cast<std::pair<std::string, std::uint64_t>*>(raw);
        release(held->first, held->second);
        delete held;
    });
}

void OrderLedger::release(const std::string& order, std::uint64_t resets) {
    std::lock_guard lock(mutex_);
    // The reset already cleared the counts; without this test an old hold would take away a newer
    // hold on the same order.
    if (resets != resets_) return;
    auto it = onItsWay_.find(order);
    if (it != onItsWay_.end() && --it->second <= 0) onItsWay_.erase(it);
}

void OrderLedger::settle(const std::string& order, Standing outcome) {
    if (outcome != Standing::paid && outcome != Standing::unknown) return;
    std::lock_guard lock(mutex_);
    settled_[order] = Settled{outcome, ++events_};
    // With no live mark left, this drops the entry just written.
    prune();
}

OrderLedger::Standing OrderLedger::standing(const std::string& order, const Mark* since) const {
    std::lock_guard lock(mutex_);
    if (onItsWay_.count(order)) return Standing::onItsWay;
    auto it = settled_.find(order);
    // `settle` increments before it stores, so a mark taken at 4 ignores settlement 4 and sees
    // settlement 5.
    if (it == settled_.end() || (since && it->second.at <= since->at_)) return Standing::free;
    return it->second.outcome;
}

std::size_t OrderLedger::entries() const {
    std::lock_guard lock(mutex_);
    return onItsWay_.size() + settled_.size();
}

void OrderLedger::forget(std::uint64_t at) {
    std::lock_guard lock(mutex_);
    // Erasing by iterator removes one mark; erasing by value would remove every launch that shares
    // the number.
    if (auto it = liveMarks_.find(at); it != liveMarks_.end()) liveMarks_.erase(it);
    prune();
}

void OrderLedger::prune() {
    // A settlement matters only to a launch begun before it: the oldest live mark says which.
    if (liveMarks_.empty()) {
        settled_.clear();
        return;
    }
    const std::uint64_t oldest = *liveMarks_.begin();
    for (auto it = settled_.begin(); it != settled_.end();) {
        // With live marks 3 and 7, settlements up to 3 go, while 5 stays for the launch marked 3.
        if (it->second.at <= oldest) it = settled_.erase(it);
        else ++it;
    }
}

} // namespace vorek
