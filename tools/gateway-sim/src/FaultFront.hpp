#pragma once
// A second listener of the simulator that answers like it but injects the faults its plan draws.
// It speaks HTTP/1.1 itself on plain sockets, so it can break a reply in ways a well-behaved
// server library never would: reset, close unanswered, cut a body short, garble chunking.
#include "tools/gateway-sim/src/FaultPlan.hpp"
#include "tools/gateway-sim/src/SimTypes.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace gatewaysim {

class FaultFront {
public:
    struct Hooks {
        /// Records the request and, when `serve`, answers it as the simulator would.
        std::function<Reply(const RecordedRequest&, bool serve)> answer;
        /// The fault for the next request to this path (-1: none).
        std::function<int(const std::string& path)> draw;
        /// The plan in force for this path (pauses and holds).
        std::function<FaultPlan(const std::string& path)> plan;
        /// Called once for each fault injected.
        std::function<void(Fault)> injected;
        /// Whether the simulator is stopping (held requests let go).
        std::function<bool()> stopping;
    };

    explicit FaultFront(Hooks hooks);
    ~FaultFront();
    FaultFront(const FaultFront&) = delete;
    FaultFront& operator=(const FaultFront&) = delete;

    /// Listens on 127.0.0.1, an ephemeral port. Returns false on failure.
    bool start();
    void stop();
    int port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace gatewaysim
