#include "tests/support/SimulatorFixture.hpp"

#include "platform/foundation/RunReset.hpp"

#include <arpa/inet.h>
#include <cstdio>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The binary's simulator once started (never destroyed before it has been stopped).
std::unique_ptr<gatewaysim::GatewaySimulator>& shared() {
    static std::unique_ptr<gatewaysim::GatewaySimulator> sim;
    return sim;
}

double& windDownSeconds() {
    static double seconds = 10;
    return seconds;
}

class SimulatorLifetime : public ::testing::EmptyTestEventListener {
    // Still the test's own turn: a failure added here is that test's.
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (windDownRequests(windDownSeconds())) {
            // The next test finds the gateway as a test run on its own does: what this one spent
            // or saved there is back as seeded.
            if (auto& sim = shared()) sim->restoreSeededState();
            return;
        }
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", windDownSeconds());
        ADD_FAILURE() << test.test_suite_name() << "." << test.name() << ": its requests were still running " << seconds
                      << " s after it ended";
    }
    // After the last test, while everything the simulator reads is still there.
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        windDownRequests(windDownSeconds());
        platform::RunReset::resetAll();  // closes the session's kept-alive connections
        if (auto& sim = shared()) sim->stop();
    }
};

const bool lifetimeListened = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SimulatorLifetime);
    return true;
}();

} // namespace

gatewaysim::GatewaySimulator& simulator() {
    auto& sim = shared();
    if (!sim) {
        (void)lifetimeListened;
        sim = std::make_unique<gatewaysim::GatewaySimulator>();
        if (!sim->start(0)) throw std::runtime_error("gateway simulator did not start");
    }
    return *sim;
}

void setWindDownSeconds(double seconds) {
    (void)lifetimeListened;
    windDownSeconds() = seconds;
}

bool windDownRequests(double seconds) {
    auto* sim = shared().get();
    if (sim) sim->setCutsDelays(true);
    const bool done = platform::RunReset::windDown(seconds) && (!sim || sim->waitUntilIdle(seconds));
    if (sim) sim->setCutsDelays(false);
    return done;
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
