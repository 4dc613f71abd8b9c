/*
 * Reads a fault plan from JSON and draws from it, request by request. Fault names are translated
 * both ways from a single switch, and the parser uses them to fill the plan's list. A draw object
 * copies the plan and seeds its own generator from the plan's seed and the route, so the faults on
 * one route do not depend on traffic to another.
 */
#include "tools/gateway-sim/src/FaultPlan.hpp"

#include <functional>
#include <nlohmann/json.hpp>

namespace gatewaysim {

// These spellings are also what a JSON plan must use, since faultNamed compares against them;
// changing one breaks existing plans.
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
    case Fault::ResetMidReply: return "reset-mid-reply";
    case Fault::LateReply: return "late-reply";
    }
    return "unknown";
}

std::optional<Fault> faultNamed(const std::string& name) {
    for (Fault fault : allFaults())
        if (faultName(fault) == name) return fault;
    return std::nullopt;
}

// A fault missing from this list could not be named in a plan, because faultNamed searches only
// here. The static vector lives until the program ends, so the reference stays valid.
const std::vector<Fault>& allFaults() {
    static const std::vector<Fault> faults = {Fault::ResetBeforeReply, Fault::CloseAfterReadingBody, Fault::SlowBody,
                                              Fault::ShortBody,        Fault::BrokenChunking,        Fault::WrongContentType,
                                              Fault::ServerError,      Fault::NoAnswer,              Fault::ResetMidReply,
                                              Fault::LateReply};
    return faults;
}

// Mixing in the route's hash gives routes under one seed their own sequences. The hash values
// belong to the standard library in use, so another one may draw differently from the same seed.
FaultDraw::FaultDraw(const FaultPlan& plan, const std::string& route)
    : plan_(plan), random_(plan.seed ^ std::hash<std::string>{}(route)) {}

int FaultDraw::next() {
    std::uniform_real_distribution<double> chance(0, 1);
    // The chance lies in [0, 1), so probability 1 faults every request and 0 none. The empty test
    // also protects size() - 1 below from wrapping around.
    if (plan_.faults.empty() || chance(random_) >= plan_.probability) return -1;
    // The limit counts faults given, not requests seen: with probability 0.5 and a limit of 1, the
    // one fault may fall on the third request.
    if (plan_.faultedRequests >= 0 && faulted_ >= plan_.faultedRequests) return -1;
    ++faulted_;
    std::uniform_int_distribution<std::size_t> pick(0, plan_.faults.size() - 1);
    return static_cast<int>(plan_.faults[pick(random_)]);
}

std::optional<FaultPlan> faultPlanFromJson(const nlohmann::json& j, std::string* error) {
    auto fail = [error](const std::string& reason) -> std::optional<FaultPlan> {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (!j.is_object()) return fail("a fault plan is a JSON object");
    FaultPlan plan;
    plan.probability = 1;
    // These point into the local plan, so a field is filled in place as soon as its key is found.
    const std::map<std::string, double*> decimals = {{"probability", &plan.probability}, {"slowPause", &plan.slowPause},
                                                     {"slowSeconds", &plan.slowSeconds}, {"noAnswerHold", &plan.noAnswerHold},
                                                     {"replyDelay", &plan.replyDelay}};
    const std::map<std::string, int*> counts = {{"errorStatus", &plan.errorStatus}, {"faultedRequests", &plan.faultedRequests}};
    for (const auto& [key, value] : j.items()) {
        const std::string wrongType = "fault plan field \"" + key + "\" has the wrong type";
        if (auto it = decimals.find(key); it != decimals.end()) {
            if (!value.is_number()) return fail(wrongType);
            *it->second = value.get<double>();
        } else if (auto count = counts.find(key); count != counts.end()) {
            // A number written with a decimal point, such as 1.0, is refused here; a negative
            // integer passes.
            if (!value.is_number_integer()) return fail(wrongType);
            *count->second = value.get<int>();
        } else if (key == "seed") {
            if (!value.is_number_unsigned()) return fail(wrongType);
            plan.seed = value.get<std::uint64_t>();
        } else if (key == "faults") {
            if (!value.is_array()) return fail(wrongType);
            // Drops the default list of all faults. An empty array therefore leaves a plan that
            // injects nothing.
            plan.faults.clear();
            for (const auto& name : value) {
                // An entry that is no string ends up as an unknown fault too, and dump() can print
                // it whatever its type.
                auto fault = name.is_string() ? faultNamed(name.get<std::string>()) : std::nullopt;
                if (!fault) return fail("unknown fault " + name.dump());
                plan.faults.push_back(*fault);
            }
        } else {
            // Refusing unknown keys keeps a misspelt field from silently leaving its default in
            // force.
            return fail("unknown fault plan field \"" + key + "\"");
        }
    }
    return plan;
}

} // namespace gatewaysim
