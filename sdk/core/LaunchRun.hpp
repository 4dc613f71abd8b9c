#pragma once
// The run a launch began with: a copy of the run state (which holds the launch's very customer,
// merchant, cart-line and address objects, so the customer-input screen's entries show in it)
// and of the settings the launch gave the configuration (server address, language, currency,
// 3-D Secure). A launch keeps it on its route to the host; what its screens send is built from
// it, also when the host has closed them and launched another order since.
//
// It is also the launch's identity, and the one place that decides whose an answer is (see
// docs/ARCHITECTURE.md, "An answer belongs to the launch that asked"):
// - A request is sent inside a `LaunchRun::Scope` (a screen sends through its route,
//   `HostRoute::send` or `HostRoute::record`). The gateway client binds its completion to the
//   launch in scope (`answerFor`): the answer is handled inside that launch, whenever it lands.
// - While the launch is live (the latest launch, not closed) its answer runs with the launch as
//   the owner and the shared run state as it is; the rule is asked again as the code runs on, so
//   once a host callback it called has closed or replaced the launch, the rest runs as below. Once it was closed or replaced, an answer that
//   only reads is dropped (no follow-up, no rebuild, no callback), and one that records what the
//   customer did at the gateway runs inside the launch's own copies, so that it changes nothing
//   shared and still reaches its own launch's callbacks once.
// - The launch travels with its work: whatever the code working for it queues on the main queue
//   (a binding box's delivery, an `observeOnMain` handler, a deferred completion, a timer, a
//   transition's completion) runs with it as the owner again, and under the same rule: while the
//   launch is live as its own; once it was closed or replaced inside its own copies, so that a
//   read's continuation changes nothing shared (it shows nothing, sends no read, calls no host
//   callback) and a record's still reaches its own launch's callbacks. The main queue carries this
//   context itself (platform::QueueContext, whose one slot this class fills when the library
//   loads), so no new handler can leave it behind.
// - Every event a screen of the launch receives (a touch, typing, a selected row, a swipe, an
//   alert's button, a keyboard's return, a map gesture, a web page's navigation) runs with the
//   launch as the owner the same way: the platform delivers it inside the screen's
//   `eventContext`, which a library screen takes from its route (`eventContext(run)`).
// - One rule says whether a launch's work is live: `isLive` (the latest launch, its first screen
//   not closed), asked for the running code as `workIsLive`. Every loader, toast, cache and
//   answer check goes through it.
// - Every per-run cache keys its entry by the owner's generation (`RunGeneration::current`), and
//   keeps nothing from a launch whose work is no longer live.
// - A request built outside every launch while a launch runs is a fault: the console says so
//   ("*** LAUNCH ***"), and the tests' main fails the test that did it.
//
// Inside a scope with the launch's copies (`state()`/`configuration()`), the run state and the
// configuration (`SDKInitializeModel::shared()`, `VorekSDKConfigurationManager::shared()`) answer
// with those copies on that thread, so every URL, header and body built there carries that
// launch's merchant, customer, token, language and gateway address. Host code never runs inside
// a scope: every host callback is called, and every entry call carried out, inside an `Outside`,
// so that a launch made from a callback writes the shared run, never a launch's copies.
#include "sdk/core/OrderLedger.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace vorek {

class SDKInitializeModel;
class VorekSDKConfigurationManager;

class LaunchRun {
public:
    /// What an answer is to its launch.
    enum class Answer {
        /// It only reads for a screen (merchant information, a profile, a list, a check): once its
        /// launch was closed or replaced it is dropped.
        reads,
        /// It records something the customer did at the gateway (a charge, a saved or deleted
        /// card or address, a bought voucher), or its launch hears it whatever became of the
        /// screen (the merchant information, the saved-card and address lists, which the
        /// completion then only publishes): it still reaches its own launch, once.
        records,
    };

    /// The run as the shared run state and configuration hold it now; a launch takes it once it
    /// has set both. `open` tells whether the launch is still open (its first screen not closed);
    /// none: open until another launch starts.
    static std::shared_ptr<const LaunchRun> capture(std::function<bool()> open = nullptr);
    /// The run whose copies of the run state and configuration are in scope on this thread;
    /// none outside every such scope.
    static const LaunchRun* inScope();
    /// The launch the code running on this thread works for: the one whose request is being built,
    /// whose answer is being handled, whose queued work runs or whose screen an event reached;
    /// none outside every scope.
    static const LaunchRun* owner();
    static std::shared_ptr<const LaunchRun> ownerRun();

    /// The one rule for whether the running code's work is still live: it works for no launch
    /// (the shared run's own work), or for one that is live (`isLive`). Whatever asks whether
    /// something may still show, be kept or be sent for a launch asks this.
    static bool workIsLive();
    /// Whether the running code continues a read of a launch that was closed or replaced (its
    /// queued work, see above): it sends no read and calls no host callback.
    static bool continuesClosedRead();

    /// What the events a screen of `run`'s launch receives run inside (the main queue's context,
    /// platform::ViewController::eventContext): the launch is their owner, as for its queued work.
    /// Null for no launch: they run outside every launch.
    static std::shared_ptr<const void> eventContext(std::shared_ptr<const LaunchRun> run);

    /// Puts `run` in scope on this thread until the scope ends; a null run changes nothing.
    /// `ownCopies` false: the launch is the owner, and the run state and configuration stay the
    /// shared ones while it is live (a live launch's answer, queued work or event); from the moment
    /// it is not (also when host code it called closed it) they are its own copies again.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<const LaunchRun> run, Answer answer = Answer::reads, bool ownCopies = true);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class LaunchRun;
        std::shared_ptr<const LaunchRun> run_;
        Answer answer_;
        bool ownCopies_;
        const Scope* previous_ = nullptr;
    };

    /// Takes every launch out of scope on this thread until it ends: the run state and the
    /// configuration are the shared ones, and nothing works for a launch (what is queued meanwhile
    /// carries none either). Host callbacks are called, and the entry operations carried out,
    /// inside one.
    class Outside {
    public:
        Outside();
        ~Outside();
        Outside(const Outside&) = delete;
        Outside& operator=(const Outside&) = delete;

    private:
        const Scope* saved_;
    };

    /// Binds `handle`, the completion of a request being built now, to the launch in scope: it is
    /// called inside that launch when the answer lands, or not at all (see above). `what` names
    /// the request for the console when it is built outside every launch while one runs.
    template <class... Args>
    static std::function<void(Args...)> answerFor(std::function<void(Args...)> handle, const std::string& what) {
        auto asker = askerNow(what);
        if (!asker.run) return handle;
        return [asker = std::move(asker), handle = std::move(handle)](Args... args) {
            handleAnswer(asker, [&] { handle(std::forward<Args>(args)...); });
        };
    }

    /// The launch's number: the run generation it started (`RunGeneration`).
    std::uint64_t generation() const { return generation_; }
    /// Whether no launch has started since this one (nor a run reset come): its results go on the
    /// host streams.
    bool isLatest() const;
    /// Whether the launch is the latest and not closed: the one rule for a launch's work.
    bool isLive() const;

    /// The launch's place in the order ledger, taken as the host made its launch call: a payment
    /// of an order made after it keeps this launch from charging that order again.
    const OrderLedger::Mark* ledgerMark() const { return ledgerMark_.get(); }
    /// Which capture this is within the process (two launches never share one).
    std::uint64_t serial() const { return serial_; }

    const std::shared_ptr<SDKInitializeModel>& state() const { return state_; }
    const std::shared_ptr<VorekSDKConfigurationManager>& configuration() const { return configuration_; }

private:
    struct Asker {
        std::shared_ptr<const LaunchRun> run;
        Answer answer = Answer::reads;
    };
    static Asker askerNow(const std::string& what);
    static void handleAnswer(const Asker& asker, const std::function<void()>& body);
    /// The main queue's context: the launch in scope when work is queued, and the work run inside it.
    static std::shared_ptr<const void> queuedFor();
    static void runQueued(const std::shared_ptr<const void>& asker, const std::function<void()>& work);
    static void inside(const Asker& asker, const std::function<void()>& body);
    static const bool queueContextInstalled;

    std::shared_ptr<SDKInitializeModel> state_;
    std::shared_ptr<VorekSDKConfigurationManager> configuration_;
    std::uint64_t generation_ = 0;
    /// Which capture this is within the process: the latest capture is the latest launch.
    std::uint64_t serial_ = 0;
    std::function<bool()> open_;
    std::shared_ptr<const OrderLedger::Mark> ledgerMark_;
};

} // namespace vorek
