// One POST through ApiManager against the same POST made with plain libcurl (one reused easy
// handle), both to the loopback simulator's echo route.
#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/api/ApiManager.hpp"
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

namespace {

// Every caller gets the same instance: the function-local statics are built on the first call, and
// the initialiser of `started` runs `start` before that call returns, so a base URL is read only
// after the start attempt.
gatewaysim::GatewaySimulator& simulator() {
    static gatewaysim::GatewaySimulator sim;
    static bool started = sim.start(0);
    (void)started;
    return sim;
}

// Both benchmarks post this one object, so they send the same fields. It is built once and handed
// out by const reference.
const platform::Json& params() {
    static const platform::Json p = {{"merchantCode", "1tSa6uxz2nRbgY+b+cZGyA=="}, {"merchantRefNum", "ORDER-1001"},
                                     {"customerProfileId", "cust-777"}, {"paymentMethod", "PayAtVorek"},
                                     {"amount", 150.0}, {"signature", std::string(64, 'A')}};
    return p;
}

void ApiManagerPost(benchmark::State& state) {
    platform::MainQueue::shared();
    platform::Console::setMuted(true);
    std::string url = simulator().baseURL() + "sim/echo";
    platform::HttpHeaders headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    for (auto _ : state) {
        bool done = false;
        // The callback captures `done` and `state` by reference, so each pass has to wait for it
        // before `done` goes out of scope.
        vorek::ApiManager::makeApiCall(url, platform::HttpMethod::Post, params(), headers, [&](auto d, auto, auto e) {
            done = true;
            if (!d || e) state.SkipWithError("call failed");
        });
        // Runs the main queue on this thread until the callback has set `done`, with 10 as the
        // limit of the wait. One pass is therefore one whole round trip.
        platform::MainQueue::shared().runUntil([&] { return done; }, 10);
    }
    platform::Console::setMuted(false);
}
// Judged on wall time: CPU time of this thread would leave out the wait for the reply.
BENCHMARK(ApiManagerPost)->UseRealTime();

std::size_t discard(char*, std::size_t size, std::size_t count, void* out) {
    // Appends as many blanks as bytes arrived, so the string gets the reply's length but not its
    // content.
    static_cast<std::string*>(out)->append(size * count, ' ');
    // libcurl takes any other return value as a write error and fails the transfer.
    return size * count;
}

void PlainCurlPost(benchmark::State& state) {
    std::string url = simulator().baseURL() + "sim/echo";
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Accept: application/json");
    headers = curl_slist_append(headers, "Content-Type: application/json");
    // Serialised once, ahead of the loop, so the timed passes hold only the transfer.
    std::string body = params().dump();
    std::string response;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps this pointer without copying the text, so `body` must stay alive and unchanged
    // until the last perform. Setting it also makes the request a POST.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    for (auto _ : state) {
        // Without this the string would grow by one reply per pass.
        response.clear();
        if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("curl failed");
    }
    // The handle refers to the list during each transfer, so it is freed only after the loop.
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
}
BENCHMARK(PlainCurlPost)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
