// The signature helper (digest and upper-case hexadecimal text) against one OpenSSL digest call of
// the same text. The two alternate in batches, so that the machine's load falls on both alike.
#include "bench/BenchGoals.hpp"
#include "sdk/api/Digest.hpp"

#include <openssl/evp.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

const std::string kSignatureText = "1tSa6uxz2nRbgY+b+cZGyA==order-1cust-777CARD220.75ctok-mona-visa123"
                                   "http://merchant.vorek.example/returnpage9f1e2d3c4b5a69788796a5b4c3d2e1f0";

void SignatureAgainstOneDigest(benchmark::State& state) {
    constexpr int kBatch = 500;
    std::vector<double> helper, digest;
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(vorek::signatureDigest(kSignatureText));
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            EVP_Digest(kSignatureText.data(), kSignatureText.size(), out, &length, EVP_sha256(), nullptr);
            benchmark::DoNotOptimize(out);
        }
        auto t2 = Clock::now();
        helper.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count() / kBatch);
        digest.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count() / kBatch);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / kBatch);
    }
    double h = bench::median(helper), d = bench::median(digest);
    state.counters["helper_ns"] = h;
    state.counters["digest_ns"] = d;
    bench::reportGoal(state, "signature helper / one OpenSSL digest <= 1.2", h / d, 1.2, "x");
}
BENCHMARK(SignatureAgainstOneDigest)->UseManualTime()->Iterations(400);

} // namespace
