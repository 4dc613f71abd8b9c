// The HTTP facility's own rules, over real HTTP against the loopback simulator.
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/net/HttpSession.hpp"
#include "tests/support/RawHttpServer.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace platform;

namespace {
// The first four tests send requests through the shared HttpSession to the scripted simulator and
// then check two sides: what the callback received, and what the simulator recorded. Completions
// arrive through MainQueue, so a test has to pump the queue before it reads anything its callback
// sets. Where the number of calls matters, a drain follows the wait, so that a second completion
// would be counted too. The last test brings its own raw server instead, because it has to hold
// one reply back and count connections.
class HttpSessionTest : public testsupport::SimulatorTest {};
} // namespace

TEST_F(HttpSessionTest, ATimeOutUnderAMillisecondStillLimitsTheRequest) {
    sim().script("t/slow", gatewaysim::Reply{200, "application/json", "{}", 2.0});
    // 0.0004 seconds is 0.4 of a millisecond: cut to whole milliseconds it would become 0 and no
    // longer name a limit.
    HttpSession::shared()->setTimeoutOverride(0.0004);
    auto request = HttpSession::shared()->request(url("t/slow"), HttpMethod::Get, Json(), ParameterEncoding::URLQuery,
                                                  std::nullopt);
    // The session is shared, so the override is taken back at once. The request has to have taken
    // its limit when it was made, since nothing overrides it by the time responseJSON is called.
    HttpSession::shared()->setTimeoutOverride(std::nullopt);
    int calls = 0;
    std::optional<NetError> error;
    request->responseJSON({}, [&](const HttpResponse& response) {
        ++calls;
        error = response.error;
    });
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return calls > 0; }, 10));
    MainQueue::shared().drain();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->domain, URLErrorDomain);
    EXPECT_EQ(error->code, URLError::timedOut);
}

// The order of the calls matters: a GET after a POST would show a left-over body, and a GET after
// a HEAD a left-over method. Each call finishes before the next begins, which gives the session
// the chance to reuse one handle.
TEST_F(HttpSessionTest, AReusedTransferHandleSendsEachCallsOwnMethodAndBody) {
    sim().script("t/any", gatewaysim::Reply{200, "application/json", "{}"});
    const std::vector<std::pair<HttpMethod, Json>> calls = {
        {HttpMethod::Post, Json{{"a", 1}}}, {HttpMethod::Get, Json()},     {HttpMethod::Delete, Json()},
        {HttpMethod::Put, Json{{"b", 2}}},  {HttpMethod::Head, Json()},    {HttpMethod::Get, Json()}};
    for (const auto& [method, params] : calls) {
        // Null params go with URLQuery so that the request carries no body; the others are sent as
        // JSON text.
        auto encoding = params.is_null() ? ParameterEncoding::URLQuery : ParameterEncoding::JSONBody;
        auto request = HttpSession::shared()->request(url("t/any"), method, params, encoding, std::nullopt);
        bool done = false;
        request->responseJSON({}, [&](const HttpResponse&) { done = true; });
        ASSERT_TRUE(MainQueue::shared().runUntil([&] { return done; }, 10));
    }
    std::vector<gatewaysim::RecordedRequest> sent;
    for (const auto& request : sim().recordedRequests())
        if (request.path == "/t/any") sent.push_back(request);
    // The sizes must agree before the loop below uses one index for both lists.
    ASSERT_EQ(sent.size(), calls.size());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"POST", R"({"a":1})"}, {"GET", ""}, {"DELETE", ""}, {"PUT", R"({"b":2})"}, {"HEAD", ""}, {"GET", ""}};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].method, expected[i].first) << i;
        EXPECT_EQ(sent[i].body, expected[i].second) << i;
    }
}

TEST_F(HttpSessionTest, ARequestStartedOffTheMainThreadCompletesOnItOnce) {
    sim().script("t/ok", gatewaysim::Reply{200, "application/json", R"({"a":1})"});
    auto request = HttpSession::shared()->request(url("t/ok"), HttpMethod::Get, Json(), ParameterEncoding::URLQuery,
                                                  std::nullopt);
    // Both variables belong to the test's own frame, so they outlive the short thread whose lambda
    // passes them on by reference.
    int calls = 0;
    bool onMain = false;
    std::thread([&] {
        request->responseJSON({}, [&](const HttpResponse& response) {
            ++calls;
            // One flag holds two facts: a reply other than 200 leaves it false even on the main
            // thread.
            onMain = MainQueue::isMainThread() && response.statusCode == 200;
        });
    }).join();
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return calls > 0; }, 10));
    MainQueue::shared().drain();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
}

TEST_F(HttpSessionTest, AHeaderThatWouldBreakItsLineIsNeverSent) {
    sim().script("t/ok", gatewaysim::Reply{200, "application/json", "{}"});
    // The cases are CR LF, a lone LF, a lone CR and a NUL inside a value, then CR LF inside a
    // name. The NUL case gives its length, 10 + 1 + 1 = 12, because a plain literal would end at
    // the NUL.
    const std::vector<std::pair<std::string, std::string>> headers = {
        {"Authorization", "Bearer tok\r\nX-Injected: yes"}, {"Authorization", "Bearer tok\nX-Injected: yes"},
        {"Authorization", "Bearer tok\rX-Injected: yes"},    {"Authorization", std::string("Bearer tok\0X", 12)},
        {"X-Name\r\nX-Injected", "yes"}};
    for (const auto& header : headers) {
        auto request = HttpSession::shared()->request(url("t/ok"), HttpMethod::Post, Json::object(), ParameterEncoding::JSONBody,
                                                      HttpHeaders{header});
        // The refusal is known as soon as the request is made, before anything starts it.
        ASSERT_TRUE(request->preparationError().has_value()) << header.second;
        EXPECT_EQ(request->preparationError()->code, HttpValidationError::invalidHeader);
        int calls = 0;
        // A refused request still completes, once and through the queue, so a caller waiting for
        // its callback is not left hanging. It has no status code because no reply exists.
        request->responseJSON({}, [&](const HttpResponse& response) {
            ++calls;
            EXPECT_FALSE(response.statusCode.has_value());
        });
        ASSERT_TRUE(MainQueue::shared().runUntil([&] { return calls > 0; }, 10));
        MainQueue::shared().drain();
        EXPECT_EQ(calls, 1);
    }
    EXPECT_TRUE(sim().recordedRequests().empty());
    // A tab stays a header's own: only what ends or cuts the line is refused here.
    auto request = HttpSession::shared()->request(url("t/ok"), HttpMethod::Get, Json(), ParameterEncoding::URLQuery,
                                                  HttpHeaders{{"X-Note", "a\tb"}});
    EXPECT_FALSE(request->preparationError().has_value());
}

// A run reset while a reply is still on its way: the connections the old run kept alive close
// when that transfer ends, with no second reset, and the new run's calls meanwhile never ride one
// of them.
TEST(HttpSessionResetTest, TheResetRunsConnectionsCloseWhenItsLastTransferEnds) {
    std::mutex mutex;
    std::condition_variable released;
    bool answer = false;
    testsupport::RawHttpServer server([&](const testsupport::RawRequest& request) {
        // Only /slow waits here; other paths are answered at once, even while /slow is held.
        if (request.target == "/slow") {
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return answer; });
        }
        return testsupport::RawReply{testsupport::RawHttpServer::reply(200, "application/json", "{}"), false};
    });
    auto release = [&] {
        {
            // The flag changes under the mutex, so the waiting thread cannot miss the wake-up
            // between testing the flag and going to sleep.
            std::lock_guard lock(mutex);
            answer = true;
        }
        released.notify_all();
    };
    // Declared after the server and so destroyed before it: a handler still waiting is released
    // before the server is torn down. Releasing a second time, after the explicit call below,
    // changes nothing.
    struct Releasing {
        std::function<void()> release;
        ~Releasing() { release(); }
    } releasing{release};  // the server's thread is let go however the test ends

    auto& queue = MainQueue::shared();
    // The loop wakes for the transfers' sockets alone: the server's side is looked at in short turns.
    auto pumpUntil = [&](const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) queue.runUntil([] { return false; }, 0.02);
        // Asked once more after the loop, so a condition that came true in the last turn still
        // counts.
        return done();
    };
    // A success adds 1 and a failure 100, so a total of 1 means exactly one successful completion.
    auto get = [&](const std::string& path, int& calls) {
        HttpSession::shared()->request(server.url(path), HttpMethod::Get, Json(), ParameterEncoding::URLQuery, std::nullopt)
            ->responseJSON({}, [&calls](const HttpResponse& response) { calls += response.error ? 100 : 1; });
    };
    int slowCalls = 0, idleCalls = 0, nextCalls = 0;
    get("/slow", slowCalls);
    // /slow must have reached the server first: it then occupies its connection, and /idle needs
    // another.
    ASSERT_TRUE(pumpUntil([&] { return server.requests().size() == 1; }));
    get("/idle", idleCalls);  // a second connection, kept alive once answered
    ASSERT_TRUE(pumpUntil([&] { return idleCalls > 0; }));
    ASSERT_EQ(idleCalls, 1);
    ASSERT_EQ(server.openConnections(), 2);

    // At this point one old connection is busy with /slow and the other is idle, which is the one
    // /next might wrongly pick up.
    RunReset::resetAll();
    get("/next", nextCalls);
    ASSERT_TRUE(pumpUntil([&] { return nextCalls > 0; }));
    EXPECT_EQ(nextCalls, 1);
    release();
    EXPECT_TRUE(pumpUntil([&] { return server.openConnections() == 0; })) << server.openConnections() << " still open";
    queue.drain();
    // The old run's callback stays silent although its reply was let go and the queue drained.
    EXPECT_EQ(slowCalls, 0);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].target, "/next");
    // Connections count from 0: /slow and /idle took 0 and 1, so 2 is a fresh one.
    EXPECT_EQ(requests[2].connection, 2) << "the new run rode a connection of the reset one";
}
