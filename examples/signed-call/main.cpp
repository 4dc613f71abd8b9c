// signed-call: sets up a run with a seeded merchant and customer, sends one signed charge
// (pay at an outlet by reference number) to the gateway through the library's HTTP client and
// prints the outcome.
//   signed-call                 start the gateway simulator in-process and call it
//   signed-call --url URL       call a running gateway (e.g. gateway-sim) at URL
#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/api/APIHeader.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/api/Digest.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include <cstdio>
#include <memory>
#include <string>

// The exit code is 0 only when the charge comes back without an error, 2 for wrong arguments, and
// 1 for the rest: no simulator, no seed, a failed charge or a timeout.
int main(int argc, char** argv) {
    auto& mainQueue = platform::MainQueue::shared();
    mainQueue.setFollowsWallClock(true);

    // Declared in main's own scope so that the simulator lives through the whole call. It stays
    // null with --url.
    std::string serverAddress;
    std::unique_ptr<gatewaysim::GatewaySimulator> simulator;
    if (argc == 3 && std::string(argv[1]) == "--url") {
        serverAddress = argv[2];
        // The charge path is appended without a leading slash, so host:port has to become
        // host:port/ first.
        if (!serverAddress.empty() && serverAddress.back() != '/') serverAddress += '/';
    } else if (argc == 1) {
        simulator = std::make_unique<gatewaysim::GatewaySimulator>();
        if (!simulator->start(0)) {
            std::fprintf(stderr, "signed-call: the gateway simulator did not start\n");
            return 1;
        }
        // Read after start has succeeded and used as it stands; only a --url address gets a slash
        // added.
        serverAddress = simulator->baseURL();
    } else {
        std::fprintf(stderr, "usage: %s [--url http://host:port/]\n", argv[0]);
        return 2;
    }
    // Read in both modes: with --url the charge still carries the merchant, key and customer of
    // the local seed data.
    auto seed = gatewaysim::SeedData::load(gatewaysim::SeedData::defaultPath());
    // The null test comes first because the others dereference seed, and front() below needs
    // non-empty lists.
    if (!seed || seed->merchants().empty() || seed->customers().empty()) {
        std::fprintf(stderr, "signed-call: no seeded merchant and customer\n");
        return 1;
    }
    const auto& seededMerchant = seed->merchants().front();
    const auto& seededCustomer = seed->customers().front();

    // The host's launch data.
    auto customer = std::make_shared<vorek::LaunchCustomerModel>(seededCustomer.name, seededCustomer.email, seededCustomer.mobile);
    customer->setCustomerProfileId(seededCustomer.customerProfileId);
    customer->setToken(seededCustomer.token);
    // The order number is fixed, so repeated runs against one running gateway send the same
    // merchantRefNum.
    auto merchant = std::make_shared<vorek::LaunchMerchantModel>(seededMerchant.merchantCode, "ORDER-1001", seededMerchant.secureKey);
    auto launch = std::make_shared<vorek::VorekLaunchModel>(customer, merchant, std::nullopt, std::nullopt);
    vorek::VorekSDKConfigurationManager::shared()->serverAddress = serverAddress;
    // The request below reads the merchant and customer back from the shared run, not from these
    // local objects, so this call has to come before it.
    vorek::SDKInitializeModel::shared()->initializeLaunchSDK(launch, false);

    // A reference-number charge, signed over its fields and the merchant's secure key.
    auto run = vorek::SDKInitializeModel::shared();
    const std::string method = "PayAtVorek";
    // The amount appears twice, as this number in the body and as the text 150.00 in the
    // signature; change both together.
    const double amount = 150.0;
    // The values are joined without separators, in this order. With merchant code M1, profile 7
    // and key K the text is M1ORDER-10017PayAtVorek150.00K. A missing value counts as empty here
    // and in the body, which keeps the two in step.
    std::string signatureText = run->merchant->merchantCode().value_or("") + run->merchant->merchantRefNum().value_or("") +
                                run->customer->customerProfileId().value_or("") + method + "150.00" +
                                run->merchant->secureKey().value_or("");
    // The secure key enters only the digest and has no field of its own. The contact fields,
    // description and language are not part of the signed text.
    platform::Json params = {{"merchantCode", run->merchant->merchantCode().value_or("")},
                             {"merchantRefNum", run->merchant->merchantRefNum().value_or("")},
                             {"customerProfileId", run->customer->customerProfileId().value_or("")},
                             {"customerMobile", run->customer->customerMobile().value_or("")},
                             {"customerEmail", run->customer->customerEmail().value_or("")},
                             {"customerName", run->customer->customerName().value_or("")},
                             {"paymentMethod", method},
                             {"amount", amount},
                             {"description", "Signed call example"},
                             {"language", "en-gb"},
                             {"signature", vorek::signatureDigest(signatureText)}};

    // done tells that the call has ended, exitCode how it ended; a timeout leaves the 1 in place.
    bool done = false;
    int exitCode = 1;
    std::string url = vorek::VorekSDKConfigurationManager::shared()->getServerAddress() + "dodeduvo-api/api/payments/charge";
    vorek::ApiManager::makeApiCall(url, platform::HttpMethod::Post, params, vorek::APIHeader::getAPIHeader(),
                                   [&](auto dictionary, auto, auto error) {
                                       done = true;
                                       if (error) {
                                           std::printf("Charge failed: code %lld, \"%s\"\n",
                                                       static_cast<long long>(error->errorCode().value_or(0)),
                                                       error->message().value_or("").c_str());
                                           // Returns before dictionary is dereferenced, and
                                           // exitCode keeps its 1.
                                           return;
                                       }
                                       // value() supplies the default for an absent field, so a
                                       // reply without orderAmount prints 0.00.
                                       const auto& d = *dictionary;
                                       std::printf("Signed charge completed: statusCode %d, reference number %s, "
                                                   "order %s, amount %.2f, status %s\n",
                                                   d.value("statusCode", 0), d.value("referenceNumber", "").c_str(),
                                                   d.value("merchantRefNumber", "").c_str(), d.value("orderAmount", 0.0),
                                                   d.value("statusDescription", "").c_str());
                                       exitCode = 0;
                                   });
    // Runs the main queue until the callback has set done; false means that the limit of 30 ran
    // out first.
    if (!mainQueue.runUntil([&] { return done; }, 30)) std::printf("Charge did not complete in time\n");
    if (simulator) simulator->stop();
    return exitCode;
}
