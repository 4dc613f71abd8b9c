// A full rebuild of the checkout table: every section built from the view model and described as
// text, for a merchant with 20 payment methods and a cart of 100 lines. Reported per rebuild.
#include "platform/foundation/Console.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/checkout/PaymentDetailsController.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <benchmark/benchmark.h>

namespace {

// All the data is set up once and the view model is kept across passes, so the loop times
// rebuilding sections and describing them, not creating the order. No request is made: the
// merchant info is filled in by hand.
void BM_CheckoutTableRebuild(benchmark::State& state) {
    using namespace vorek;
    platform::Console::setMuted(true);
    // Comes before the setup, so the shared run state written below starts from a reset process
    // whatever ran earlier.
    platform::RunReset::resetAll();
    auto run = SDKInitializeModel::shared();
    auto customer = std::make_shared<LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
    customer->setToken("tok-mona");
    run->customer = customer;
    auto merchant = std::make_shared<LaunchMerchantModel>("acc", "order-1", "key");
    merchant->setServiceType("DELIVERY");
    merchant->setBranch("Maadi");
    run->merchant = merchant;
    ChargeItems lines;
    // Prices run from 10 to 109 and the last argument cycles through 1, 2 and 3, so the lines
    // differ: i = 4 gives 14.0 and 1 + 4 % 3 = 2.
    for (int i = 0; i < 100; ++i)
        lines.push_back(std::make_shared<ChargeItemsParamsModel>("i" + std::to_string(i), "Item", 10.0 + i, 1 + i % 3));
    run->chargeItems = lines;
    VorekSDKConfigurationManager::shared()->currency = "EGP";

    auto vm = std::make_shared<PaymentDetailsViewModel>();
    vm->merchantInfo = std::make_shared<Merchant>();
    // The five codes repeat over the 20 methods, four times each: i = 7 takes `codes[2]`,
    // "PayAtVorek". The names stay distinct.
    const char* codes[] = {"PayUsingCC", "MWALLET", "PayAtVorek", "VALU", "CashOnDelivery"};
    std::vector<std::shared_ptr<PaymentMethods>> methods;
    for (int i = 0; i < 20; ++i) {
        auto method = std::make_shared<PaymentMethods>();
        method->code = codes[i % 5];
        method->name = "Method " + std::to_string(i);
        method->fixedFees = 1.5;
        methods.push_back(method);
    }
    vm->merchantInfo->paymentMethods = methods;
    vm->selectedPaymentMethod = methods.front();
    // The variant with an address is chosen, and the address and courier below give it something
    // to show.
    vm->controllerType = ControllerType::paymentWithAddress;
    vm->address = std::make_shared<AddressList>();
    auto option = std::make_shared<DeliveryDataModel>();
    option->name = "Same day", option->shippingFees = 30;
    vm->courier = std::make_shared<Courier>("C1", "Fast Post", std::vector{option});
    auto builder = std::make_shared<PaymentDetailsController>(vm);

    for (auto _ : state) {
        // Leaves its result in the view model that `vm` shares with the builder, which is where
        // the next line reads the sections from.
        builder->buildViewModels();
        auto text = describeSections(vm->sectionViewModels.value());
        benchmark::DoNotOptimize(text);
        // Drained on each pass, so deliveries do not pile up in the queue as iterations go on; its
        // cost is part of the figure.
        platform::MainQueue::shared().drain();  // the sections box's delivery, observed by nobody
    }
    // One item is one rebuild, so the items-per-second column reads as rebuilds per second.
    state.SetItemsProcessed(state.iterations());
    // Keeps the 100-line cart and this merchant from carrying over into benchmarks that run later
    // in the same process.
    platform::RunReset::resetAll();
}
BENCHMARK(BM_CheckoutTableRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
