#include "tests/support/SimulatorFixture.hpp"

#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

gatewaysim::GatewaySimulator& simulator() {
    static std::unique_ptr<gatewaysim::GatewaySimulator> sim = [] {
        auto s = std::make_unique<gatewaysim::GatewaySimulator>();
        if (!s->start(0)) throw std::runtime_error("gateway simulator did not start");
        return s;
    }();
    return *sim;
}

int closedPort() {
    // Bind an ephemeral port, then close it: nothing listens there afterwards.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

void SimulatorTest::SetUp() {
    simulator().clearScripts();
    simulator().clearRecordedRequests();
    simulator().clearFaultPlans();
}

} // namespace testsupport
