#pragma once
// Faults the simulator can inject into its replies, and a seeded plan that picks them per route.
// A fault either serves the request first (the route runs: a charge is taken, a 3-D Secure step
// decided) and then spoils its answer, or answers in place of the route, which then takes
// nothing; each says which below. A plan's `faultedRequests` limits the faults to a route's first
// requests: 1 spoils the first and answers a request sent again; -1 spoils that one too.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace gatewaysim {

enum class Fault {
    /// Served, then the connection is reset before any reply byte. A client that sent the request
    /// on a kept-alive connection may send it again on a fresh one.
    ResetBeforeReply,
    /// Not served: the request is read whole, then the connection is closed unanswered.
    CloseAfterReadingBody,
    /// Served; the reply trickles out in pieces of 16 bytes, `slowPause` apart (or spread over
    /// `slowSeconds`), still complete.
    SlowBody,
    /// Served; fewer body bytes than the Content-Length promises, then the connection closes.
    ShortBody,
    /// Served; a chunked reply whose chunk sizes are no hexadecimal numbers.
    BrokenChunking,
    /// Served; the body is labelled text/html.
    WrongContentType,
    /// Not served: a 500, 502 or 503 (or the plan's `errorStatus`, a 4xx refusal say) in place of
    /// the reply.
    ServerError,
    /// Not served: nothing is sent until the client gives up (or `noAnswerHold` runs out), then
    /// the connection closes.
    NoAnswer,
    /// Served; the reply's head and half its body are written, then the connection is reset: the
    /// client reads a cut answer, and a client that got bytes of it does not send it again.
    ResetMidReply,
    /// Served at once; nothing is written for `replyDelay` seconds, then the whole reply (none if
    /// the client has gone by then).
    LateReply,
};

/// The fault's name ("reset-before-reply", ...).
std::string faultName(Fault fault);
/// The fault of that name, or none.
std::optional<Fault> faultNamed(const std::string& name);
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
    /// When above zero, how long a slow body takes from its first piece to its last, in seconds
    /// (in place of `slowPause`): past a client's time-out, say.
    double slowSeconds = 0;
    /// How long an unanswered request is held before the connection closes, in seconds.
    double noAnswerHold = 5;
    /// How long a late reply waits before it is written, in seconds.
    double replyDelay = 1;
    /// The status a server error answers with (0: 500, 502 or 503 by turns).
    int errorStatus = 0;
    /// How many requests of a route may be given a fault; the later ones are served as usual
    /// (a gateway that recovers). Negative: no limit.
    int faultedRequests = -1;
};

/// A plan written as JSON, the fields named as above, each optional: {"faults": ["late-reply"],
/// "replyDelay": 70, "faultedRequests": 1}. Unlike a default plan, it faults every request it
/// may (probability 1) unless it says otherwise. None, with the reason in `error`, for an unknown
/// field or fault name or a value of the wrong type.
std::optional<FaultPlan> faultPlanFromJson(const nlohmann::json& plan, std::string* error = nullptr);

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
