#pragma once
// The loopback gateway simulator shared by a test binary: started on first use on an ephemeral
// port, stopped at exit. SimulatorTest clears its scripts and recordings before each test.
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include <gtest/gtest.h>
#include <string>

namespace testsupport {

/// The running simulator of this test binary.
gatewaysim::GatewaySimulator& simulator();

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
