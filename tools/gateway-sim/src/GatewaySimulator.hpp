#pragma once
// The payment gateway on loopback: a real HTTP server on 127.0.0.1, started in-process (tests,
// benchmarks, examples) or by the gateway-sim executable. It records every request and answers
// from scripted replies first, then from its registered endpoints; unknown routes get a 404
// gateway error body.
#include "tools/gateway-sim/src/FaultPlan.hpp"
#include "tools/gateway-sim/src/SeedData.hpp"
#include "tools/gateway-sim/src/SimTypes.hpp"
#include "tools/gateway-sim/src/TlsIdentity.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gatewaysim {

class GatewaySimulator {
public:
    /// A simulator over the seed at `seedPath` (default: the source tree's data/seed.json); with
    /// `tls` it serves HTTPS with that identity's certificate.
    explicit GatewaySimulator(std::string seedPath = SeedData::defaultPath(), std::optional<TlsIdentity> tls = std::nullopt);
    ~GatewaySimulator();
    GatewaySimulator(const GatewaySimulator&) = delete;
    GatewaySimulator& operator=(const GatewaySimulator&) = delete;

    /// Starts listening on 127.0.0.1:`port` (0: an ephemeral port). Returns false on failure.
    bool start(int port = 0);
    /// Stops before anything the simulator reads goes away: requests that arrive from now on are
    /// refused (503) without reaching a handler, delayed replies and held requests are cut short,
    /// the requests being answered are waited for, then the server's threads are joined. The wait
    /// is bounded: a handler still running after `stopGraceSeconds` is a fault, reported on
    /// stderr before the process is ended rather than left to hang it. The destructor stops too.
    void stop();
    static constexpr double stopGraceSeconds = 20;
    bool isRunning() const;
    int port() const;
    /// "http://127.0.0.1:<port>/" ("https://" with TLS): the server address the library is configured with.
    std::string baseURL() const;

    const SeedData& seed() const;
    /// The API key the simulated map services accept (data/maps.json).
    static std::string mapsKey();

    /// Every request received since the last clear, in arrival order.
    std::vector<RecordedRequest> recordedRequests() const;
    void clearRecordedRequests();
    /// Every cash balance, coupon, loyalty account and saved card back as the seed has them, as a
    /// simulator just started has them. Call it while no request is being answered.
    void restoreSeededState();

    /// Answers every request to `path` (leading slash optional, query ignored) with `reply`
    /// until cleared.
    void script(const std::string& path, Reply reply);
    void clearScripts();

    /// Whether replies are compressed for clients that accept it (default: never, so that clients
    /// pay only for their own work; benchmarks of the compressed road turn it on).
    void setCompressesReplies(bool compresses);

    /// Blocks the calling thread (the server's) for `seconds`, or until stop (or a wind-down).
    void waitFor(double seconds);

    /// While set, delayed replies and held requests are let go at once, those in progress and
    /// those arriving later alike: a harness winding a run down sets it, lets its client's
    /// requests run out, then clears it.
    void setCutsDelays(bool cuts);
    /// Requests a handler is answering right now.
    int requestsInFlight() const;
    /// Waits up to `seconds` until no request is being answered; returns whether none is.
    bool waitUntilIdle(double seconds) const;

    /// Injects faults into requests to `path` (empty: every route without a plan of its own) that
    /// arrive at `faultBaseURL()`; the plain address stays fault-free. Starts that listener.
    void setFaultPlan(FaultPlan plan, const std::string& path = "");
    /// Drops every plan, draw and count, and the refused access pages (the listener stays, now
    /// fault-free).
    void clearFaultPlans();
    /// The next `charges` 3-D Secure charges (negative: every one until set again, 0: none) send
    /// the payer to an access page on 127.0.0.1 where nothing listens: its connection is refused,
    /// so the page's request never goes out and nothing is taken (the charge waits, as one whose
    /// step was closed). On either address; kept across `restoreSeededState`.
    void setRefusedAccessPages(int charges);
    /// "http://127.0.0.1:<port>/" where connections are refused: the port is held bound by this
    /// simulator and never listened on, so nothing else takes it meanwhile.
    std::string refusedBaseURL() const;
    /// The address of the fault-injecting listener (the plain address until a plan is set).
    std::string faultBaseURL() const;
    /// How often each fault was injected since the last clear.
    std::map<Fault, int> injectedFaults() const;

    /// Records `request` and, when `answer`, produces its reply (script, route, or 404).
    Reply serve(const RecordedRequest& request, bool answer);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace gatewaysim
