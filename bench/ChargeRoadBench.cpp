// A signed saved-card charge through the payment service (built, signed, posted, its reply decoded)
// against the same bytes posted with plain libcurl on one reused handle, the reply parsed. Both go
// to the loopback simulator, which answers uncompressed; the two roads alternate call by call, so
// that the machine's load falls on both alike, and the ratio is of their medians.
//
// The library sends a charge on a connection of its own, opened for it and closed after its reply,
// never on a kept-alive one (a kept-alive connection found closed could otherwise carry the charge
// twice). The goal compares it with plain libcurl under that same rule; the figure beside it is
// against plain libcurl keeping its connection alive, which the library declines to do for charges.
#include "bench/BenchGoals.hpp"
#include "bench/CheckoutHost.hpp"
#include "platform/foundation/Console.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "sdk/services/PaymentInfo.hpp"
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using bench::simulator;

void prepareRun() {
    using namespace vorek;
    auto state = SDKInitializeModel::shared();
    state->merchant = std::make_shared<LaunchMerchantModel>("1tSa6uxz2nRbgY+b+cZGyA==", "order-1",
                                                            "9f1e2d3c4b5a69788796a5b4c3d2e1f0");
    auto customer = std::make_shared<LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
    customer->setCustomerProfileId("cust-777");
    customer->setToken("tok-mona-5d41402abc4b2a76");
    state->customer = customer;
    // A three-line cart, as a real order has: the charge carries its lines.
    state->chargeItems = ChargeItems{std::make_shared<ChargeItemsParamsModel>("i1", "Bread", 12.5, 2),
                                     std::make_shared<ChargeItemsParamsModel>("i2", "Milk", 30.0, 1),
                                     std::make_shared<ChargeItemsParamsModel>("i3", "Cheese", 55.25, 3)};
    VorekSDKConfigurationManager::shared()->serverAddress = simulator().baseURL();
    VorekSDKConfigurationManager::shared()->currency = "EGP";
}

// One charge through the library, run to its completion; false when it failed.
bool libraryCharge() {
    bool done = false, ok = false;
    vorek::PaymentInfo::shared()->payWithSelectedCardToken(
        vorek::SavedCard{.token = "ctok-mona-visa"}, "123", 0, 150.0, false, nullptr, [&](auto response, auto error) {
            ok = response && !error && response->statusCode == 200;
            done = true;
        });
    return platform::MainQueue::shared().runUntil([&] { return done; }, 10) && ok;
}

std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// The same request the library sent, replayed on one reused handle.
class RawRoad {
public:
    RawRoad(const gatewaysim::RecordedRequest& sent, bool keepsConnection) : body_(sent.body) {
        easy_ = curl_easy_init();
        url_ = simulator().baseURL() + sent.path.substr(1);
        for (const auto& [name, value] : sent.headers) {
            if (name == "Host" || name == "Content-Length" || name == "Accept-Encoding" || name == "User-Agent" ||
                name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
                continue;
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        headers_ = curl_slist_append(headers_, "Expect:");
        curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.c_str());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, "VorekFrameworkAnonymous");
        curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &reply_);
        curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, keepsConnection ? 0L : 1L);
        curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, keepsConnection ? 0L : 1L);
    }
    ~RawRoad() {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(easy_);
    }
    bool post() {
        reply_.clear();
        if (curl_easy_perform(easy_) != CURLE_OK) return false;
        auto parsed = nlohmann::json::parse(reply_, nullptr, false);
        return parsed.is_object() && parsed.value("statusCode", 0) == 200;
    }

private:
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string url_, body_, reply_;
};

// range(0): 1 when plain libcurl keeps its connection alive between posts.
void ChargeRoadAgainstRawCurl(benchmark::State& state) {
    const bool rawKeepsConnection = state.range(0) != 0;
    platform::MainQueue::shared();
    platform::Console::setMuted(true);
    prepareRun();
    auto& sim = simulator();
    sim.setCompressesReplies(false);
    sim.clearRecordedRequests();
    if (!libraryCharge() || sim.recordedRequests().size() != 1) {
        state.SkipWithError("the library's charge failed");
        return;
    }
    RawRoad raw(sim.recordedRequests().front(), rawKeepsConnection);
    std::vector<double> library, plain;
    bool sameBody = true;
    for (auto _ : state) {
        sim.clearRecordedRequests();
        auto t0 = Clock::now();
        bool libraryOk = libraryCharge();
        auto t1 = Clock::now();
        bool rawOk = raw.post();
        auto t2 = Clock::now();
        if (!libraryOk || !rawOk) {
            state.SkipWithError(libraryOk ? "the raw post failed" : "the library's charge failed");
            break;
        }
        auto sent = sim.recordedRequests();
        sameBody = sameBody && sent.size() == 2 && sent[0].body == sent[1].body;
        library.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        plain.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    platform::Console::setMuted(false);
    if (!sameBody) {
        state.SkipWithError("the two roads sent different bodies");
        return;
    }
    double libraryMedian = bench::median(library), rawMedian = bench::median(plain);
    state.counters["library_us"] = libraryMedian;
    state.counters["raw_us"] = rawMedian;
    if (rawKeepsConnection)
        bench::reportFigure(state, "  same, raw libcurl keeping its connection alive", libraryMedian / rawMedian, "x");
    else
        bench::reportGoal(state, "charge road / raw libcurl (uncompressed) <= 1.10", libraryMedian / rawMedian, 1.10,
                          "x");
}
BENCHMARK(ChargeRoadAgainstRawCurl)->Arg(0)->Arg(1)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
