// Launch to an interactive checkout (the checkout shown, its payment methods listed) against one
// merchant-info round trip on its own, both against the loopback simulator. The two alternate, so
// that the machine's load falls on both alike; the figure is the launch's median less the round
// trip's, which is what the launch costs beyond the one request it must wait for.
#include "bench/BenchGoals.hpp"
#include "bench/CheckoutHost.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/inspect/Inspector.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/merchant/MerchantInfo.hpp"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

bool merchantRoundTrip() {
    bool done = false, ok = false;
    vorek::MerchantInfo::shared()->getMerchantInfo([&](auto merchant, auto error) {
        ok = merchant && !error;
        done = true;
    });
    return platform::MainQueue::shared().runUntil([&] { return done; }, 10) && ok;
}

// Closes the shown checkout and lets the requests it started (loyalty profile, courier) finish,
// so that none of them overlaps the next measurement.
void closeCheckout(const std::shared_ptr<platform::ViewController>& host) {
    auto& queue = platform::MainQueue::shared();
    queue.runUntil([&] { return !queue.hasSourceWork(); }, 10);
    if (host && host->presentedViewController()) host->dismiss(false);
    queue.advance(1);
}

void LaunchToInteractiveCheckout(benchmark::State& state) {
    platform::Console::setMuted(true);
    {
        bench::CheckoutHost host;
        // The first launch finds the bundle and reads its files; what is measured is every launch after it.
        if (!host.launch()) {
            state.SkipWithError("the checkout did not show its payment methods");
            platform::Console::setMuted(false);
            return;
        }
        closeCheckout(host.hostScreen());
        std::vector<double> launches, trips;
        for (auto _ : state) {
            auto t0 = Clock::now();
            bool launched = host.launch();
            auto t1 = Clock::now();
            closeCheckout(host.hostScreen());
            auto t2 = Clock::now();
            bool answered = merchantRoundTrip();
            auto t3 = Clock::now();
            if (!launched || !answered) {
                state.SkipWithError(launched ? "the merchant-info request failed" : "the checkout did not show");
                break;
            }
            launches.push_back(microseconds(t1 - t0));
            trips.push_back(microseconds(t3 - t2));
            state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        }
        double launch = bench::median(launches), trip = bench::median(trips);
        state.counters["launch_us"] = launch;
        state.counters["round_trip_us"] = trip;
        bench::reportGoal(state, "launch to checkout - merchant-info round trip <= 1 ms", (launch - trip) / 1000.0, 1.0,
                          "ms");
    }
    platform::Console::setMuted(false);
}
BENCHMARK(LaunchToInteractiveCheckout)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
