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
#include <functional>
#include <string>

namespace {

// Bytes handed out by malloc and not freed: the arena's and the separately mapped blocks.
double heapInUse() {
    auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

/// Runs `cycle` (one launch, payment and close; false when it did not complete) 1,000 times and
/// reports the heap's growth between the 10th and the 1,000th as the goal `goal`.
void heapOverCycles(benchmark::State& state, const char* goal, const char* what,
                    const std::function<bool(bench::CheckoutHost&, int)>& cycle) {
    constexpr int kCycles = 1000, kWarmUp = 10;
    platform::Console::setMuted(true);
    double afterWarmUp = 0, afterAll = 0;
    bool failed = false;
    for (auto _ : state) {
        bench::CheckoutHost host;
        auto& queue = platform::MainQueue::shared();
        for (int n = 1; n <= kCycles && !failed; ++n) {
            failed = !cycle(host, n);
            // What the checkout started besides the charge (loyalty profile, courier) is answered.
            queue.runUntil([&] { return !queue.hasSourceWork(); }, 10);
            queue.advance(1);
            // The simulator runs in this process and records every request: its log is not the
            // library's memory.
            bench::simulator().clearRecordedRequests();
            if (n == kWarmUp) afterWarmUp = heapInUse();
            if (n == kCycles) afterAll = heapInUse();
        }
        if (!failed && host.charges() != static_cast<std::size_t>(kCycles)) failed = true;
    }
    platform::Console::setMuted(false);
    if (failed) {
        state.SkipWithError((std::string("a cycle did not complete: ") + what).c_str());
        return;
    }
    std::printf("heap in use after %d %s: %.0f bytes; after %d: %.0f bytes\n", kWarmUp, what, afterWarmUp, kCycles,
                afterAll);
    state.counters["heap_after_10_MB"] = afterWarmUp / 1048576.0;
    state.counters["heap_after_1000_MB"] = afterAll / 1048576.0;
    // The orders the library still keeps a payment of: those a launch begun before it may still ask.
    state.counters["orders_kept"] = static_cast<double>(vorek::OrderLedger::shared().entries());
    bench::reportGoal(state, goal, (afterAll - afterWarmUp) / 1048576.0, 1.0, "MB");
}

void LaunchPayCloseCycles(benchmark::State& state) {
    heapOverCycles(state, "heap growth over 1,000 launch-pay-close cycles < 1 MB", "cycles",
                   [](bench::CheckoutHost& host, int) { return host.launch() && host.payAndClose(); });
}
BENCHMARK(LaunchPayCloseCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same for 1,000 orders of their own, each paid by card through the issuer's 3-D Secure step:
// what the library keeps of a paid order goes once no launch begun before its payment is left.
void ThreeDSecureOrdersInOneProcess(benchmark::State& state) {
    heapOverCycles(state, "heap growth over 1,000 3-D Secure orders < 1 MB", "3-D Secure orders",
                   [](bench::CheckoutHost& host, int n) {
                       return host.launch("ORDER-3DS-" + std::to_string(n), true) && host.payByCardAndClose();
                   });
}
BENCHMARK(ThreeDSecureOrdersInOneProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
