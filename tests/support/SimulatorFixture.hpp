#pragma once
// The loopback gateway simulator shared by a test binary: started on first use on an ephemeral
// port. No test outlives its requests: when each test ends, the replies still owed to it are
// dropped and what it sent runs out before the next test starts (delayed replies cut short); a
// test whose transfers are still running 10 s after it ended fails. What a test spent or saved at
// the gateway (balances, coupons, points, cards) is back as seeded for the next one. The simulator is stopped when
// the tests end, before anything it reads is destroyed.
// SimulatorTest clears its scripts, recordings and fault plans (refused access pages included)
// before each test.
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include <gtest/gtest.h>
#include <string>

namespace testsupport {

/// The running simulator of this test binary.
gatewaysim::GatewaySimulator& simulator();

/// Winds a test's network traffic down: nothing it queued runs, no reply owed to it is delivered,
/// and the transfers it started run out with the simulator's delays cut short, bounded by
/// `seconds`. Returns whether everything ran out in time.
bool windDownRequests(double seconds = 10);

/// How long the wind-down after each test of this binary waits for its transfers (10 s unless
/// set), for a test that checks what happens when they outlast it.
void setWindDownSeconds(double seconds);

/// A port on 127.0.0.1 where nothing listens.
int closedPort();

class SimulatorTest : public ::testing::Test {
protected:
    void SetUp() override;
    gatewaysim::GatewaySimulator& sim() { return simulator(); }
    /// The simulator's base URL followed by `path`.
    std::string url(const std::string& path) const { return simulator().baseURL() + path; }
};

} // namespace testsupport
