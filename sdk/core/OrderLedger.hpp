#pragma once
// What the process knows of each order's charges, so that one order is charged once whatever the
// host closes and launches meanwhile. An order is named by its merchant code and order reference.
// - A charge of it is on its way from the moment it is sent until its answer lands, and a 3-D
//   Secure step's page may still be paying it after that: each holds the order (`hold`) for as
//   long as it may take money.
// - A charge that ends in a payment settles the order as paid; one whose request went out and
//   whose answer never came (or could not be read) settles it as unknown: the gateway may have
//   taken the money.
// - Every launch takes a mark as the host makes its launch call (`mark`). A settlement made after
//   a launch's mark stops that launch from charging the order again; a launch the host starts
//   after it heard of the settlement is the host's own decision, and charges as usual.
// A settlement is kept only while a launch begun before it is left: the last such launch's run
// let go, the entry goes.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace vorek {

class OrderLedger {
public:
    enum class Standing {
        /// Nothing stops a charge.
        free,
        /// A charge or a 3-D Secure step of the order may still be taking money.
        onItsWay,
        /// The order was paid after the asking launch began.
        paid,
        /// A request that may have paid the order got no answer after the asking launch began.
        unknown,
    };

    /// A launch's place in the ledger's history; the settlements it sees are those made after it.
    class Mark {
    public:
        ~Mark();
        Mark(const Mark&) = delete;
        Mark& operator=(const Mark&) = delete;

    private:
        friend class OrderLedger;
        explicit Mark(std::uint64_t at) : at_(at) {}
        std::uint64_t at_;
    };

    static OrderLedger& shared();

    /// The mark of a launch beginning now; it lasts as long as the returned pointer's last owner.
    std::shared_ptr<const Mark> mark();
    /// The order's charge is on its way until the returned hold is let go by its last owner.
    std::shared_ptr<void> hold(const std::string& order);
    /// The order was paid (`paid`) or its payment is unknown (`unknown`); other standings change nothing.
    void settle(const std::string& order, Standing outcome);
    /// The order's standing for a launch of mark `since`: on its way while any hold is kept, else
    /// the last settlement made after that mark, else free. A null mark sees every settlement.
    Standing standing(const std::string& order, const Mark* since) const;

    /// The entries the ledger keeps now (holds and settlements): what memory it takes.
    std::size_t entries() const;

private:
    OrderLedger() = default;
    void release(const std::string& order, std::uint64_t resets);
    void forget(std::uint64_t at);
    void prune();

    struct Settled {
        Standing outcome;
        std::uint64_t at;
    };
    mutable std::mutex mutex_;
    std::uint64_t events_ = 0;
    std::uint64_t resets_ = 0;
    std::map<std::string, int> onItsWay_;
    std::map<std::string, Settled> settled_;
    std::multiset<std::uint64_t> liveMarks_;
};

} // namespace vorek
