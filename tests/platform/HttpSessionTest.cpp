// The HTTP facility's own rules, over real HTTP against the loopback simulator.
#include "platform/foundation/MainQueue.hpp"
#include "platform/net/HttpSession.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace platform;

namespace {
class HttpSessionTest : public testsupport::SimulatorTest {};
} // namespace

TEST_F(HttpSessionTest, ATimeOutUnderAMillisecondStillLimitsTheRequest) {
    sim().script("t/slow", gatewaysim::Reply{200, "application/json", "{}", 2.0});
    HttpSession::shared()->setTimeoutOverride(0.0004);
    auto request = HttpSession::shared()->request(url("t/slow"), HttpMethod::Get, Json(), ParameterEncoding::URLQuery,
                                                  std::nullopt);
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

TEST_F(HttpSessionTest, AReusedTransferHandleSendsEachCallsOwnMethodAndBody) {
    sim().script("t/any", gatewaysim::Reply{200, "application/json", "{}"});
    const std::vector<std::pair<HttpMethod, Json>> calls = {
        {HttpMethod::Post, Json{{"a", 1}}}, {HttpMethod::Get, Json()},     {HttpMethod::Delete, Json()},
        {HttpMethod::Put, Json{{"b", 2}}},  {HttpMethod::Head, Json()},    {HttpMethod::Get, Json()}};
    for (const auto& [method, params] : calls) {
        auto encoding = params.is_null() ? ParameterEncoding::URLQuery : ParameterEncoding::JSONBody;
        auto request = HttpSession::shared()->request(url("t/any"), method, params, encoding, std::nullopt);
        bool done = false;
        request->responseJSON({}, [&](const HttpResponse&) { done = true; });
        ASSERT_TRUE(MainQueue::shared().runUntil([&] { return done; }, 10));
    }
    std::vector<gatewaysim::RecordedRequest> sent;
    for (const auto& request : sim().recordedRequests())
        if (request.path == "/t/any") sent.push_back(request);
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
    int calls = 0;
    bool onMain = false;
    std::thread([&] {
        request->responseJSON({}, [&](const HttpResponse& response) {
            ++calls;
            onMain = MainQueue::isMainThread() && response.statusCode == 200;
        });
    }).join();
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return calls > 0; }, 10));
    MainQueue::shared().drain();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
}
