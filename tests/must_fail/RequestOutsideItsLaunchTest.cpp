// Meant to fail: a request that leaves outside every launch while a launch runs fails the test
// that sent it, though each of its own checks passes (sdk/core/LaunchRun: its answer would be
// handled for whichever launch is current when it lands). CTest runs this binary and passes only
// when the test is reported failed for that reason (tests/CMakeLists.txt).
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/ui_base/HostRoute.hpp"

#include <gtest/gtest.h>

TEST(RequestOutsideItsLaunch, FailsTheTestThatSentIt) {
    auto route = vorek::HostRoute::begin(nullptr, nullptr);
    // Sent straight through the gateway client, not through the launch's route. Nothing listens
    // on port 9 of loopback: the request fails at once.
    bool answered = false;
    vorek::ApiManager::makeApiCall("http://127.0.0.1:9/never", platform::HttpMethod::Get, platform::Json::object(),
                                   std::nullopt, [&](auto, auto, auto) { answered = true; });
    platform::MainQueue::shared().runUntil([&] { return answered; }, 10);
    EXPECT_TRUE(answered);
}
