// Launch, pay and close the checkout 1,000 times in one process, as a host app that takes many
// orders would, and report how much the heap in use grew between the 10th and the 1,000th cycle
// (the first cycles fill the caches that are meant to stay).
#include "bench/BenchGoals.hpp"
#include "bench/CheckoutHost.hpp"
#include "sdk/core/OrderLedger.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include <malloc.h>

#include <cstdio>
#include <string>

namespace {

// Bytes handed out by malloc and not freed: the arena's and the separately mapped blocks.
double heapInUse() {
    auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

void LaunchPayCloseCycles(benchmark::State& state) {
    constexpr int kCycles = 1000, kWarmUp = 10;
    platform::Console::setMuted(true);
    double afterWarmUp = 0, afterAll = 0;
    bool failed = false;
    for (auto _ : state) {
        bench::CheckoutHost host;
        auto& queue = platform::MainQueue::shared();
        for (int cycle = 1; cycle <= kCycles && !failed; ++cycle) {
            failed = !host.launch() || !host.payAndClose();
            // What the checkout started besides the charge (loyalty profile, courier) is answered.
            queue.runUntil([&] { return !queue.hasSourceWork(); }, 10);
            queue.advance(1);
            // The simulator runs in this process and records every request: its log is not the
            // library's memory.
            bench::simulator().clearRecordedRequests();
            if (cycle == kWarmUp) afterWarmUp = heapInUse();
            if (cycle == kCycles) afterAll = heapInUse();
        }
        if (!failed && host.charges() != static_cast<std::size_t>(kCycles)) failed = true;
    }
    platform::Console::setMuted(false);
    if (failed) {
        state.SkipWithError("a launch-pay-close cycle did not complete");
        return;
    }
    std::printf("heap in use after %d cycles: %.0f bytes; after %d: %.0f bytes\n", kWarmUp, afterWarmUp, kCycles,
                afterAll);
    state.counters["heap_after_10_MB"] = afterWarmUp / 1048576.0;
    state.counters["heap_after_1000_MB"] = afterAll / 1048576.0;
    bench::reportGoal(state, "heap growth over 1,000 launch-pay-close cycles < 1 MB", (afterAll - afterWarmUp) / 1048576.0,
                      1.0, "MB");
}
BENCHMARK(LaunchPayCloseCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same for 1,000 orders of their own, each paid by card through the issuer's 3-D Secure step:
// what the library keeps of a paid order goes once no launch begun before its payment is left.
void ThreeDSecureOrdersInOneProcess(benchmark::State& state) {
    constexpr int kCycles = 1000, kWarmUp = 10;
    platform::Console::setMuted(true);
    double afterWarmUp = 0, afterAll = 0;
    bool failed = false;
    for (auto _ : state) {
        bench::CheckoutHost host;
        auto& queue = platform::MainQueue::shared();
        for (int cycle = 1; cycle <= kCycles && !failed; ++cycle) {
            failed = !host.launch("ORDER-3DS-" + std::to_string(cycle), true) || !host.payByCardAndClose();
            queue.runUntil([&] { return !queue.hasSourceWork(); }, 10);
            queue.advance(1);
            bench::simulator().clearRecordedRequests();
            if (cycle == kWarmUp) afterWarmUp = heapInUse();
            if (cycle == kCycles) afterAll = heapInUse();
        }
        if (!failed && host.charges() != static_cast<std::size_t>(kCycles)) failed = true;
    }
    platform::Console::setMuted(false);
    if (failed) {
        state.SkipWithError("a 3-D Secure launch-pay-close cycle did not complete");
        return;
    }
    std::printf("heap in use after %d 3-D Secure orders: %.0f bytes; after %d: %.0f bytes\n", kWarmUp, afterWarmUp,
                kCycles, afterAll);
    state.counters["heap_after_10_MB"] = afterWarmUp / 1048576.0;
    state.counters["heap_after_1000_MB"] = afterAll / 1048576.0;
    // The orders the library still keeps a payment of: those a launch begun before it may still ask.
    state.counters["orders_kept"] = static_cast<double>(vorek::OrderLedger::shared().entries());
    bench::reportGoal(state, "heap growth over 1,000 3-D Secure orders < 1 MB", (afterAll - afterWarmUp) / 1048576.0, 1.0,
                      "MB");
}
BENCHMARK(ThreeDSecureOrdersInOneProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
