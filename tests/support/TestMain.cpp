// Shared main of every test binary: the main thread owns the main queue, and every test starts
// from a clean run (queued work dropped, the library's singletons reset through their hooks).
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"

#include <gtest/gtest.h>

namespace {
class CleanRun : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        platform::MainQueue::shared().reset();
        platform::RunReset::resetAll();
    }
};
} // namespace

int main(int argc, char** argv) {
    platform::MainQueue::shared();  // the calling thread becomes the main thread
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanRun);
    return RUN_ALL_TESTS();
}
