// Building and signing a saved-card charge body, and turning it into the dictionary the payment
// service posts, from a run state with a three-line cart.
#include "platform/foundation/Console.hpp"
#include "sdk/api/EncodableDictionary.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/card_requests/PayWithSelectedCardParams.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <benchmark/benchmark.h>

namespace {

// Fills the shared run state and configuration that a charge body is built from. Both body
// benchmarks call it before their loop, so this setup is not timed.
void prepareRun() {
    using namespace vorek;
    auto state = SDKInitializeModel::shared();
    state->merchant = std::make_shared<LaunchMerchantModel>("1tSa6uxz2nRbgY+b+cZGyA==", "order-1",
                                                            "9f1e2d3c4b5a69788796a5b4c3d2e1f0");
    auto customer = std::make_shared<LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
    customer->setCustomerProfileId("cust-777");
    state->customer = customer;
    // The lines add up to the amount charged below: 12.5 * 2 + 30 * 1 + 55.25 * 3 = 25 + 30 +
    // 165.75 = 220.75. Change the two together to keep the cart and the charge consistent.
    state->chargeItems = ChargeItems{std::make_shared<ChargeItemsParamsModel>("i1", "Bread", 12.5, 2),
                                     std::make_shared<ChargeItemsParamsModel>("i2", "Milk", 30.0, 1),
                                     std::make_shared<ChargeItemsParamsModel>("i3", "Cheese", 55.25, 3)};
    VorekSDKConfigurationManager::shared()->currency = "EGP";
}

// The body is constructed inside the loop because its signature is ready as soon as the
// constructor returns, so construction is the work being timed.
void BM_SavedCardChargeBuildAndSign(benchmark::State& state) {
    platform::Console::setMuted(true);
    prepareRun();
    for (auto _ : state) {
        vorek::PayWithSelectedCardParams body({.cardToken = "ctok-mona-visa", .cvv = "123", .installmentPlanId = 0,
                                               .amount = 220.75, .enable3DS = true});
        // Keeps the compiler from dropping a body whose result nobody reads.
        benchmark::DoNotOptimize(body.signature);
    }
}
BENCHMARK(BM_SavedCardChargeBuildAndSign);

// Repeats the previous benchmark's work and adds the conversion to a dictionary, so the difference
// between the two figures is roughly the cost of that conversion.
void BM_SavedCardChargeBuildSignAndEncode(benchmark::State& state) {
    platform::Console::setMuted(true);
    prepareRun();
    for (auto _ : state) {
        vorek::PayWithSelectedCardParams body({.cardToken = "ctok-mona-visa", .cvv = "123", .installmentPlanId = 0,
                                               .amount = 220.75, .enable3DS = true});
        auto params = vorek::dictionary(body);
        benchmark::DoNotOptimize(params);
    }
}
BENCHMARK(BM_SavedCardChargeBuildSignAndEncode);

// Times the hash alone, to show how much of the build-and-sign figure it accounts for. It needs no
// `prepareRun`, since everything it digests is in the literal.
void BM_SignatureDigestOnly(benchmark::State& state) {
    // Joins, with no separators, the values the other benchmarks use: merchant code, order,
    // customer profile, "CARD", the amount with two decimals, card token, CVV, a return page and
    // the merchant's last constructor argument. It is built outside the loop, so only the digest
    // is timed.
    const std::string text = "1tSa6uxz2nRbgY+b+cZGyA==order-1cust-777CARD220.75ctok-mona-visa123"
                             "http://merchant.vorek.example/returnpage9f1e2d3c4b5a69788796a5b4c3d2e1f0";
    for (auto _ : state) benchmark::DoNotOptimize(vorek::ChargeRequestSupport::digest(text));
}
BENCHMARK(BM_SignatureDigestOnly);

} // namespace
