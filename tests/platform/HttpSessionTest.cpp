// The HTTP facility's own rules, over real HTTP against the loopback simulator.
#include "platform/foundation/MainQueue.hpp"
#include "platform/net/HttpSession.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <gtest/gtest.h>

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
