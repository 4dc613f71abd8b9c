#pragma once
// Faults the simulator can inject into its replies, and a seeded plan that picks them per route.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace gatewaysim {

enum class Fault {
    /// The request is served, then the connection is reset before any reply byte.
    ResetBeforeReply,
    /// The request is read whole, then the connection is closed unanswered.
    CloseAfterReadingBody,
    /// The reply's body trickles out in small pieces with pauses (still complete).
    SlowBody,
    /// Fewer body bytes than the Content-Length promises, then the connection closes.
    ShortBody,
    /// Chunked reply whose chunk sizes are no hexadecimal numbers.
    BrokenChunking,
    /// The body is labelled text/html.
    WrongContentType,
    /// A 500, 502 or 503 in place of the reply.
    ServerError,
    /// Nothing is sent until the client gives up (or the plan's hold runs out).
    NoAnswer,
};

/// The fault's name ("reset-before-reply", ...).
std::string faultName(Fault fault);
/// Every fault, in declaration order.
const std::vector<Fault>& allFaults();

struct FaultPlan {
    std::uint64_t seed = 1;
    /// The share of requests given a fault (0 to 1).
    double probability = 0.5;
    /// The faults drawn from, evenly.
    std::vector<Fault> faults = allFaults();
    /// The pause between the pieces of a slow body, in seconds.
    double slowPause = 0.005;
    /// How long an unanswered request is held before the connection closes, in seconds.
    double noAnswerHold = 5;
    /// How many requests of a route may be given a fault; the later ones are served as usual
    /// (a gateway that recovers). Negative: no limit.
    int faultedRequests = -1;
};

/// The run of draws of one plan on one route: the same seed gives the same faults.
class FaultDraw {
public:
    FaultDraw(const FaultPlan& plan, const std::string& route);
    /// The next request's fault, or none (-1).
    int next();

private:
    FaultPlan plan_;
    std::mt19937_64 random_;
    int faulted_ = 0;
};

} // namespace gatewaysim
