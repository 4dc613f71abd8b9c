#include "tools/gateway-sim/src/FaultPlan.hpp"

#include <functional>

namespace gatewaysim {

std::string faultName(Fault fault) {
    switch (fault) {
    case Fault::ResetBeforeReply: return "reset-before-reply";
    case Fault::CloseAfterReadingBody: return "close-after-reading-body";
    case Fault::SlowBody: return "slow-body";
    case Fault::ShortBody: return "short-body";
    case Fault::BrokenChunking: return "broken-chunking";
    case Fault::WrongContentType: return "wrong-content-type";
    case Fault::ServerError: return "server-error";
    case Fault::NoAnswer: return "no-answer";
    }
    return "unknown";
}

const std::vector<Fault>& allFaults() {
    static const std::vector<Fault> faults = {Fault::ResetBeforeReply, Fault::CloseAfterReadingBody, Fault::SlowBody,
                                              Fault::ShortBody,        Fault::BrokenChunking,        Fault::WrongContentType,
                                              Fault::ServerError,      Fault::NoAnswer};
    return faults;
}

FaultDraw::FaultDraw(const FaultPlan& plan, const std::string& route)
    : plan_(plan), random_(plan.seed ^ std::hash<std::string>{}(route)) {}

int FaultDraw::next() {
    std::uniform_real_distribution<double> chance(0, 1);
    if (plan_.faults.empty() || chance(random_) >= plan_.probability) return -1;
    if (plan_.faultedRequests >= 0 && faulted_ >= plan_.faultedRequests) return -1;
    ++faulted_;
    std::uniform_int_distribution<std::size_t> pick(0, plan_.faults.size() - 1);
    return static_cast<int>(plan_.faults[pick(random_)]);
}

} // namespace gatewaysim
