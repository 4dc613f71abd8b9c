// The transport's guarantees against servers that misbehave on the wire: no request sent twice,
// replies cut short are failures, no redirects followed, a size cap, and time-outs that start
// when the request goes out.
#include "platform/foundation/MainQueue.hpp"
#include "platform/net/HttpSession.hpp"
#include "sdk/api/ApiManager.hpp"
#include "tests/support/RawHttpServer.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include "platform/foundation/RunReset.hpp"

#include <nlohmann/json.hpp>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

using namespace platform;
using testsupport::RawHttpServer;
using testsupport::RawReply;
using testsupport::RawRequest;

namespace {

struct Outcome {
    int calls = 0;
    HttpResponse response;
};

// Sends straight through the session, without the gateway client, so that tests can see the raw
// transport result. Parameters go in the query for GET and in a JSON body for other methods. The
// outcome is shared with the handler, which may still run after the 20 second wait has given up.
Outcome send(const std::string& url, HttpMethod method, const Json& params = Json()) {
    auto encoding = method == HttpMethod::Get ? ParameterEncoding::URLQuery : ParameterEncoding::JSONBody;
    auto request = HttpSession::shared()->request(url, method, params, encoding, std::nullopt);
    auto outcome = std::make_shared<Outcome>();
    request->responseJSON({}, [outcome](const HttpResponse& response) {
        ++outcome->calls;
        outcome->response = response;
    });
    EXPECT_TRUE(MainQueue::shared().runUntil([&] { return outcome->calls > 0; }, 20));
    // Work already queued is run before the outcome is copied, so a handler called twice is seen
    // as `calls == 2` and not missed.
    MainQueue::shared().drain();
    return *outcome;
}

struct ApiOutcome {
    int calls = 0;
    std::shared_ptr<vorek::VorekError> error;
};

// The same wait as in `send`, but through the gateway client, so tests can check how a transport
// failure is turned into the client's own error.
ApiOutcome apiCall(const std::string& url, HttpMethod method) {
    auto outcome = std::make_shared<ApiOutcome>();
    vorek::ApiManager::makeApiCall(url, method, Json::object(), std::nullopt, [outcome](auto, auto, auto error) {
        ++outcome->calls;
        outcome->error = error;
    });
    EXPECT_TRUE(MainQueue::shared().runUntil([&] { return outcome->calls > 0; }, 20));
    MainQueue::shared().drain();
    return *outcome;
}

// Counts what reached the server and not what the client believes it sent, which is how a silent
// resend would be found. Each comparison adds 0 or 1.
int countOf(const std::vector<RawRequest>& requests, const std::string& method) {
    int n = 0;
    for (const auto& r : requests) n += r.method == method;
    return n;
}

const std::string okBody = R"({"statusCode":200})";

} // namespace

TEST(TransportFlowTest, APostDroppedOnAKeptAliveConnectionIsSentOnceAndFailsOnce) {
    RawHttpServer server([](const RawRequest& request) {
        if (request.method == "POST") return RawReply{"", true};  // read it, then hang up unanswered
        return RawReply{RawHttpServer::reply(200, "application/json", okBody), false};
    });
    // Leave a kept-alive connection in the pool, then charge.
    ASSERT_FALSE(send(server.url("/warm"), HttpMethod::Get).response.error.has_value());
    // The pooled connection is the tempting case: a client that takes the hang-up for a stale
    // connection would resend, and the customer could be charged twice.
    auto outcome = send(server.url("/charge"), HttpMethod::Post, Json{{"amount", 10}});
    EXPECT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.response.error.has_value());
    EXPECT_EQ(outcome.response.error->domain, URLErrorDomain);
    EXPECT_EQ(countOf(server.requests(), "POST"), 1);

    // The same through the gateway client: one 102 with the lost connection as its cause.
    ASSERT_FALSE(send(server.url("/warm"), HttpMethod::Get).response.error.has_value());
    // The look-up just before puts a kept-alive connection in place again, so this charge starts
    // from the same situation as the first.
    auto api = apiCall(server.url("/charge"), HttpMethod::Post);
    EXPECT_EQ(api.calls, 1);
    ASSERT_TRUE(api.error);
    EXPECT_EQ(api.error->errorCode(), 102);
    // The server's list is cumulative: one POST from the direct call and one from this call. A
    // resend of either would make it 3.
    EXPECT_EQ(countOf(server.requests(), "POST"), 2);
}

TEST(TransportFlowTest, AChargeHasAConnectionOfItsOwnWhileLookUpsShareOne) {
    RawHttpServer server([](const RawRequest&) {
        return RawReply{RawHttpServer::reply(200, "application/json", okBody), false};
    });
    // The order gives charges the indexes 0 and 3 and look-ups 1, 2 and 4. A charge therefore
    // comes both before any look-up and between two of them.
    for (auto method : {HttpMethod::Post, HttpMethod::Get, HttpMethod::Get, HttpMethod::Post, HttpMethod::Get})
        ASSERT_FALSE(send(server.url("/call"), method, Json{{"amount", 10}}).response.error.has_value());
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 5u);
    // Each charge is alone on a connection opened for it and closed after its reply, so no
    // look-up rides on it; look-ups share a kept-alive one.
    EXPECT_EQ(requests[2].connection, requests[1].connection);
    // Look-up 4 follows the charge at 3, so this also shows that a charge in between does not cost
    // the look-ups their connection.
    EXPECT_EQ(requests[4].connection, requests[1].connection);
    for (int charge : {0, 3}) {
        // An index of 0 means the first request on its connection. Together with the loop below,
        // which compares the charge with the four other calls, it shows that nothing came before
        // or after it there.
        EXPECT_EQ(requests[charge].indexOnConnection, 0) << charge;
        for (int other = 0; other < 5; ++other) {
            if (other != charge) {
                EXPECT_NE(requests[other].connection, requests[charge].connection) << charge << other;
            }
        }
    }
}

TEST(TransportFlowTest, RepliesCutShortAreTransportFailures) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // `okBody` is 18 bytes long. The body case promises 100 bytes and delivers 18. In the chunked
    // cases sizes are hexadecimal: `12` is 18, so that chunk is whole and only the closing zero
    // chunk is lacking, while `40` is 64 and the data stops 46 bytes early. Changing `okBody`
    // means working these sizes out again.
    const Case cases[] = {
        {"headers cut off", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Len"},
        {"status line only", "HTTP/1.1 200 OK\r\n"},
        {"body shorter than its length", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n" + okBody},
        {"chunk size not hex", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n" + okBody},
        {"chunking never ends", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n12\r\n" + okBody + "\r\n"},
        {"chunk shorter than its size", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + okBody},
    };
    for (const auto& c : cases) {
        // The `true` makes the server hang up after the bytes, so the client sees the end of the
        // connection and need not wait for a time-out.
        RawHttpServer server([&](const RawRequest&) { return RawReply{c.bytes, true}; });
        for (HttpMethod method : {HttpMethod::Get, HttpMethod::Delete}) {
            SCOPED_TRACE(std::string(c.name) + " " + methodName(method));
            auto outcome = send(server.url("/cards/1"), method);
            EXPECT_EQ(outcome.calls, 1);
            ASSERT_TRUE(outcome.response.error.has_value());
            EXPECT_EQ(outcome.response.error->domain, URLErrorDomain);
            // Most of these replies begin with a complete `200 OK` line. The status must stay
            // unset all the same, or a caller looking only at the status would take a broken reply
            // for a success.
            EXPECT_FALSE(outcome.response.statusCode.has_value());

            auto api = apiCall(server.url("/cards/1"), method);
            EXPECT_EQ(api.calls, 1);
            ASSERT_TRUE(api.error) << "reported as a success";
            EXPECT_EQ(api.error->errorCode(), 102);
            // The underlying network error has to be kept beside the 102, so that callers can tell
            // a transport failure from a refusal by the gateway.
            EXPECT_TRUE(api.error->networkError().has_value());
        }
    }
}

// A run that is reset owes nothing to the one before: a reply still on its way is dropped when it
// comes (the server still answers what it got), and once nothing is in flight the session's
// kept-alive connections close, so the next run starts on connections of its own.
TEST(TransportFlowTest, AResetRunDropsTheRepliesOwedToItAndLeavesNoConnectionBehind) {
    // These three are shared between the test and the server's handler, and `answer` is read and
    // written only under the mutex. They are declared before the server so that they are destroyed
    // after it.
    std::mutex mutex;
    std::condition_variable released;
    bool answer = false;
    RawHttpServer server([&](const RawRequest& request) {
        if (request.target == "/slow") {
            // Waiting needs a lock it can give up while asleep. Because of the predicate, a
            // release that comes before the wait is not lost: the handler sees `answer` set and
            // goes straight on.
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return answer; });
        }
        return RawReply{RawHttpServer::reply(200, "application/json", okBody), false};
    });
    auto release = [&] {
        {
            // The flag is set under the lock, so the change cannot fall between the handler's
            // check of it and its going to sleep, where the notification would be missed.
            std::lock_guard lock(mutex);
            answer = true;
        }
        released.notify_all();
    };
    // Declared after the server, so it is destroyed first: when a failed ASSERT leaves the test
    // early, a handler still waiting on `/slow` is woken before the server is torn down. Releasing
    // a second time changes nothing.
    struct Releasing {
        std::function<void()> release;
        ~Releasing() { release(); }
    } releasing{release};  // the server's thread is let go however the test ends
    ASSERT_FALSE(send(server.url("/warm"), HttpMethod::Get).response.error.has_value());

    int calls = 0;
    HttpSession::shared()->request(server.url("/slow"), HttpMethod::Get, Json(), ParameterEncoding::URLQuery, std::nullopt)
        ->responseJSON({}, [&](const HttpResponse&) { ++calls; });
    auto& queue = MainQueue::shared();
    // The loop wakes for the transfer's sockets alone, which stay quiet while the server holds on:
    // look at the server's side at short intervals.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.requests().size() < 2 && std::chrono::steady_clock::now() < deadline) queue.runUntil([] { return false; }, 0.02);
    // `/warm` and `/slow` have both arrived, so the reset below meets a request that is truly in
    // flight and not one still waiting to be sent.
    ASSERT_EQ(server.requests().size(), 2u);
    // The reset must come before the release. The other way round, the reply could be delivered
    // while its run was still current, and `calls` would be 1.
    RunReset::resetAll();
    release();
    // The dropped reply calls no handler, so its arrival cannot be awaited through `calls`. The
    // end of the queue's source work shows instead that the transfer is over.
    EXPECT_TRUE(queue.runUntil([&] { return !queue.hasSourceWork(); }, 10));
    queue.drain();
    EXPECT_EQ(calls, 0);

    // At the first reset the slow transfer was still using its connection. This second one finds
    // nothing in flight, which is when the kept-alive connections are closed.
    RunReset::resetAll();
    auto after = send(server.url("/after"), HttpMethod::Get);
    EXPECT_EQ(after.calls, 1);
    EXPECT_FALSE(after.response.error.has_value());
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    // Index 0 is `/warm`, 1 is `/slow` and 2 is `/after`. That the first two share a connection
    // shows that reuse is normal here, which gives the difference checked next its meaning.
    EXPECT_EQ(requests[1].connection, requests[0].connection);
    EXPECT_NE(requests[2].connection, requests[0].connection);
}

TEST(TransportFlowTest, RedirectsAreNotFollowed) {
    RawHttpServer server([](const RawRequest& request) {
        // Status 307 asks a client to repeat the same method and body at the new place, so
        // following it would send the charge twice. `/elsewhere` would answer 200, and the mistake
        // would look like a success.
        if (request.target == "/charge")
            return RawReply{RawHttpServer::reply(307, "application/json", okBody, "Location: /elsewhere\r\n"), false};
        return RawReply{RawHttpServer::reply(200, "application/json", okBody), false};
    });
    auto outcome = send(server.url("/charge"), HttpMethod::Post, Json{{"amount", 10}});
    EXPECT_EQ(outcome.response.statusCode, 307);
    auto api = apiCall(server.url("/charge"), HttpMethod::Post);
    ASSERT_TRUE(api.error);
    auto requests = server.requests();
    // One request from the direct call and one from the gateway client. A followed redirect would
    // add a third, with another target.
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) EXPECT_EQ(r.target, "/charge");
}

TEST(TransportFlowTest, ARepliesLargerThanTheCapEndWithAnError) {
    // One byte over the cap, the smallest body that must be refused.
    const std::string big(HttpSession::maximumResponseSize + 1, ' ');
    RawHttpServer server([&](const RawRequest& request) {
        if (request.target == "/length") return RawReply{RawHttpServer::reply(200, "application/json", big), false};
        // Dropping three of the cap + 1 spaces and adding the two bytes of `{}` gives exactly the
        // cap, so this reply checks that the limit itself is still allowed. Leading spaces are
        // valid JSON, so the body also parses.
        if (request.target == "/fits")
            return RawReply{RawHttpServer::reply(200, "application/json", big.substr(0, big.size() - 3) + "{}"), false};
        // Chunked, so the size shows only while reading.
        std::string bytes = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
        // Cuts the body into chunks of 65536 bytes, the last one holding whatever is left over.
        for (std::size_t sent = 0; sent < big.size(); sent += 65536) {
            std::size_t n = std::min<std::size_t>(65536, big.size() - sent);
            char size[32];
            // Chunk sizes are written in hexadecimal: a full chunk of 65536 bytes is announced as
            // `10000`.
            std::snprintf(size, sizeof size, "%zx\r\n", n);
            bytes += size + std::string(n, ' ') + "\r\n";
        }
        // The closing zero chunk makes the reply well formed, so the error can come only from its
        // size and not from a body cut short.
        return RawReply{bytes + "0\r\n\r\n", true};
    });
    for (const char* path : {"/length", "/chunked"}) {
        SCOPED_TRACE(path);
        auto outcome = send(server.url(path), HttpMethod::Get);
        EXPECT_EQ(outcome.calls, 1);
        ASSERT_TRUE(outcome.response.error.has_value());
        EXPECT_EQ(outcome.response.error->code, URLError::dataLengthExceedsMaximum);
        EXPECT_EQ(apiCall(server.url(path), HttpMethod::Get).error->errorCode(), 102);
    }
    EXPECT_FALSE(send(server.url("/fits"), HttpMethod::Get).response.error.has_value());
}

// Adds nothing to the simulator fixture; it only gives the time-out test a suite name of its own.
class TransportTimeOutTest : public testsupport::SimulatorTest {};

TEST_F(TransportTimeOutTest, ATimeOutCountsFromWhenTheRequestGoesOut) {
    // The slow replies are scripted with 1.5 and the quick call is limited to 0.75 below. A limit
    // that ran from the moment of queuing would be used up before a slow call had finished and
    // freed its connection.
    sim().script("t/busy", gatewaysim::Reply{200, "application/json", okBody, 1.5});
    sim().script("t/quick", gatewaysim::Reply{200, "application/json", okBody});
    // Fill every connection the session keeps to the host with slow calls.
    std::atomic<int> slowDone = 0;
    // Holds a reference to each slow request until the test ends.
    std::vector<std::shared_ptr<HttpRequest>> slow;
    for (int i = 0; i < 8; ++i) {
        auto request = HttpSession::shared()->request(url("t/busy"), HttpMethod::Get, Json(), ParameterEncoding::URLQuery,
                                                      std::nullopt);
        request->responseJSON({}, [&](const HttpResponse&) { ++slowDone; });
        slow.push_back(request);
    }
    // A quick call with a short limit waits for a free connection, yet its limit has not begun.
    HttpSession::shared()->setTimeoutOverride(0.75);
    auto outcome = send(url("t/quick"), HttpMethod::Get);
    // The session is shared by the whole process, so the override is taken off at once; left in
    // place, it would shorten the limits of later calls and tests.
    HttpSession::shared()->setTimeoutOverride(std::nullopt);
    // The streamed text is evaluated only when the expectation fails, which is when there is an
    // error to read.
    EXPECT_FALSE(outcome.response.error.has_value()) << outcome.response.error->text();
    EXPECT_EQ(outcome.response.statusCode, 200);
    // The handlers write to the local `slowDone` by reference, so the test has to see all eight
    // finish before it returns.
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return slowDone == 8; }, 20));
}
