// Meant to fail: a test whose request is still running after the wind-down that follows it fails,
// though each of its own checks passes. CTest runs this binary and passes only when the test is
// reported failed for that reason (tests/CMakeLists.txt).
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/net/HttpSession.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <arpa/inet.h>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>

namespace {

bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

} // namespace

TEST(RequestLeftRunning, FailsTheTestThatLeftIt) {
    testsupport::setWindDownSeconds(0.3);
    // A server that takes the connection and the request and never answers. Its sockets stay open
    // for the rest of the process, so the transfer runs on past the test and its wind-down.
    static const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &length);

    auto request = platform::HttpSession::shared()->request(
        "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/never", platform::HttpMethod::Get,
        platform::Json(), platform::ParameterEncoding::URLQuery, std::nullopt);
    request->responseJSON({}, [](const platform::HttpResponse&) {});
    auto& queue = platform::MainQueue::shared();
    auto pumpUntil = [&](const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) queue.runUntil([] { return false; }, 0.02);
        return done();
    };
    ASSERT_TRUE(pumpUntil([] { return readable(listener); }));
    static const int connection = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(connection, 0);
    EXPECT_TRUE(pumpUntil([] { return readable(connection); })) << "the request never went out";
}
