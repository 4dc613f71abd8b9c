// Calls through the gateway client while the simulator injects seeded faults into a share of its
// replies: every call completes exactly once, on the main thread, and no request reaches the
// simulator twice. VOREK_SOAK_CALLS sets the number of calls (scripts/soak.sh runs a long soak);
// the figures are printed at the end.
#include "platform/foundation/Console.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/net/HttpSession.hpp"
#include "sdk/api/ApiManager.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <nlohmann/json.hpp>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

using platform::HttpMethod;
using platform::Json;

namespace {

// Keeps a bounded number of API calls in flight against an address that spoils about half of the
// replies, then reconciles two counts. Completions are tallied by call number on the client's
// side; arrivals are tallied from the simulator's record by an id that each call carries in its
// parameters. The test's own thread pumps the main queue, so starting calls and completing them
// take turns on it.
class FaultSoakTest : public testsupport::SimulatorTest {
protected:
    // Runs even when an assertion ends the test early, so the muted console and the short timeout,
    // both shared by the process, do not leak into other tests.
    void TearDown() override {
        platform::Console::setMuted(false);
        platform::HttpSession::shared()->setTimeoutOverride(std::nullopt);
    }
};

struct Route {
    // Appended directly to a base address that ends in a slash, hence no leading slash.
    const char* path;
    HttpMethod method;
};

// The gateway's own routes (the services' and screens' requests) and a few scripted ones.
const Route routes[] = {
    {"dodeduvo-api/api/payments/charge", HttpMethod::Post},
    {"dodeduvo-api/api/merchant/info", HttpMethod::Post},
    {"dodeduvo-api/api/cards/cardToken", HttpMethod::Post},
    {"dodeduvo-api/api/cards/cardToken", HttpMethod::Delete},
    {"dodeduvo-api/api/lookups/govs", HttpMethod::Get},
    {"dodeduvo-api/api/customers/addresses", HttpMethod::Get},
    {"dodeduvo-api/api/merchant/promo/coupons/validate", HttpMethod::Post},
    {"soak/echo", HttpMethod::Put},
    {"soak/echo", HttpMethod::Get},
    {"soak/large", HttpMethod::Post},
};

// Looks in the query first, then in a JSON body, since where the parameters travel depends on the
// method. Parsing does not throw: a body that is not JSON gives a value that is no object, and the
// result is an empty string, which callers skip.
std::string idOf(const gatewaysim::RecordedRequest& request) {
    if (auto id = request.queryValue("soakId")) return *id;
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_object() && body.contains("soakId") && body["soakId"].is_string()) return body["soakId"].get<std::string>();
    return {};
}

} // namespace

TEST_F(FaultSoakTest, EveryCallCompletesOnceAndNoRequestArrivesTwice) {
    const char* env = std::getenv("VOREK_SOAK_CALLS");
    // atoi gives 0 for text that is no number, so "abc" and "0" both run a single call.
    const int total = env ? std::max(1, std::atoi(env)) : 2000;
    const int inFlight = 48;
    sim().script("soak/echo", gatewaysim::Reply{200, "application/json", R"({"statusCode":200,"echo":true})"});
    sim().script("soak/large", gatewaysim::Reply{200, "application/json",
                                                 R"({"statusCode":200,"items":")" + std::string(6000, 'x') + "\"}"});
    gatewaysim::FaultPlan plan;
    plan.seed = 20240611;
    plan.probability = 0.5;
    plan.noAnswerHold = 5;
    sim().setFaultPlan(plan);
    const std::string base = sim().faultBaseURL();
    // Far shorter than the plan's hold of 5, so a call that gets no answer ends by the client's
    // timeout.
    platform::HttpSession::shared()->setTimeoutOverride(0.4);
    platform::Console::setMuted(true);

    // Plain integers are enough while completions run on the main thread, which offMain verifies.
    std::vector<int> completions(total, 0);
    int offMain = 0, failures = 0, done = 0;
    // Goes on until every call has been started and completed. With 48 in flight and 3 completed,
    // 45 remain and the inner loop starts 3 more.
    for (int started = 0; started < total || done < started;) {
        while (started < total && started - done < inFlight) {
            const Route& route = routes[started % std::size(routes)];
            // Captured by value below, because started moves on before the completion runs.
            int id = started++;
            Json params = {{"soakId", "soak-" + std::to_string(id)}, {"amount", 10 + id % 7}};
            vorek::ApiManager::makeApiCall(base + route.path, route.method, params, std::nullopt,
                                           [&, id](auto, auto, auto error) {
                                               ++completions[id];
                                               offMain += !platform::MainQueue::isMainThread();
                                               failures += error != nullptr;
                                               ++done;
                                           });
        }
        int before = done;
        ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return done > before; }, 30)) << "calls stalled at " << done;
    }
    // Lets a duplicate completion that is still queued run before the counts are read.
    platform::MainQueue::shared().drain();
    platform::Console::setMuted(false);

    int twice = 0, lost = 0;
    for (int n : completions) {
        twice += n > 1;
        lost += n == 0;
    }
    std::map<std::string, int> arrivals;
    auto recorded = sim().recordedRequests();
    for (const auto& request : recorded)
        if (auto id = idOf(request); !id.empty()) ++arrivals[id];
    // A GET may be sent again on a fresh connection when a kept-alive one turns out closed (it
    // changes nothing); every other request arrives at most once.
    int arrivedTwice = 0, getsResent = 0;
    for (const auto& request : recorded) {
        auto id = idOf(request);
        // Zeroing the count after the first sighting handles each id once. A GET that arrived
        // three times adds 2 to getsResent, and its other two records are skipped here.
        if (id.empty() || arrivals[id] < 2) continue;
        if (request.method == "GET") getsResent += arrivals[id] - 1;
        else ++arrivedTwice;
        arrivals[id] = 0;
    }
    auto faults = sim().injectedFaults();
    int faultCount = 0;
    std::string byKind;
    for (const auto& [fault, n] : faults) {
        faultCount += n;
        byKind += " " + gatewaysim::faultName(fault) + "=" + std::to_string(n);
    }
    std::printf("soak: %d calls, %d faults injected (%s ), %d completed once, %d completed twice, %d lost, %d off the main "
                "thread, %d failed, %d succeeded, %zu requests received, %d received twice (%d GETs sent again)\n",
                total, faultCount, byKind.c_str(), total - twice - lost, twice, lost, offMain, failures, total - failures,
                recorded.size(), arrivedTwice, getsResent);

    // Failed calls are printed but not asserted, since a spoiled reply may rightly end in an
    // error.
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(offMain, 0);
    EXPECT_EQ(arrivedTwice, 0);
    // A short run may not draw every kind of fault. The default 2000 calls at probability 0.5 give
    // about 1000 faults.
    if (total >= 1000) {
        EXPECT_EQ(faults.size(), gatewaysim::allFaults().size()) << "every kind of fault was tried";
    }
}
