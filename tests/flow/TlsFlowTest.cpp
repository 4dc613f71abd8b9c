// HTTPS against the simulator with a certificate from its own authority: refused unless the host
// names that authority, and a refusal is reported as a certificate failure.
#include "platform/foundation/MainQueue.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include <nlohmann/json.hpp>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::HttpMethod;
using platform::Json;
using vorek::NetworkError;

namespace {

/// A certificate file in the temporary folder, removed when the test is done with it.
class TemporaryPem {
public:
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's file, and `name` separates files that one process holds together.
    TemporaryPem(const std::string& name, const std::string& text)
        : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".pem")) {
        // The stream is a temporary, so the text is flushed and the file closed when this
        // statement ends, before anyone can ask for the path.
        std::ofstream(path_) << text;
    }
    ~TemporaryPem() {
        // The overload taking an error code does not report a failed removal by throwing, which a
        // destructor must not do. A file that is already gone is no failure here.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    // A copy would hold the same path, and whichever object died first would remove the file under
    // the other.
    TemporaryPem(const TemporaryPem&) = delete;
    TemporaryPem& operator=(const TemporaryPem&) = delete;

    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

struct Outcome {
    int calls = 0;
    std::shared_ptr<const Json> dictionary;
    std::shared_ptr<vorek::VorekError> error;
};

// Makes one gateway call and waits up to 20 seconds for its completion. The completion shares
// ownership of the outcome, so one that comes after the wait has run out still writes to live
// memory. The final drain lets a second completion, if one is queued, show up in `calls`.
Outcome call(const std::string& url) {
    auto outcome = std::make_shared<Outcome>();
    vorek::ApiManager::makeApiCall(url, HttpMethod::Post, Json{{"amount", 1}}, std::nullopt,
                                   [outcome](auto dictionary, auto, auto error) {
                                       ++outcome->calls;
                                       outcome->dictionary = dictionary;
                                       outcome->error = error;
                                   });
    EXPECT_TRUE(platform::MainQueue::shared().runUntil([&] { return outcome->calls > 0; }, 20));
    platform::MainQueue::shared().drain();
    return *outcome;
}

} // namespace

TEST(TlsFlowTest, AGatewayWithItsOwnAuthorityIsTrustedOnlyWhenTheHostNamesIt) {
    auto identity = gatewaysim::TlsIdentity::generate();
    ASSERT_FALSE(identity.certificatePem.empty());
    gatewaysim::GatewaySimulator sim(gatewaysim::SeedData::defaultPath(), identity);
    ASSERT_TRUE(sim.start(0));
    // With a start position of 0, `rfind` can match only at the beginning, so this is a prefix
    // test.
    ASSERT_EQ(sim.baseURL().rfind("https://", 0), 0u);
    sim.script("t/ping", gatewaysim::Reply{200, "application/json", R"({"statusCode":200,"ok":true})"});
    auto config = vorek::VorekSDKConfigurationManager::shared();

    // Unknown authority: refused, and said so.
    auto refused = call(sim.baseURL() + "t/ping");
    EXPECT_EQ(refused.calls, 1);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->errorCode(), 102);
    EXPECT_EQ(refused.error->networkError(), NetworkError::ServerCertificateUntrusted);
    EXPECT_TRUE(sim.recordedRequests().empty()) << "nothing is sent before the peer is trusted";

    // Another authority named: still refused.
    const TemporaryPem otherAuthority("other-ca", gatewaysim::TlsIdentity::generate().authorityCertificatePem);
    // The authority is changed while the same simulator keeps running, so a call has to go by the
    // setting as it stands now and not by the one an earlier call used.
    config->certificateAuthorityFile = otherAuthority.path();
    EXPECT_EQ(call(sim.baseURL() + "t/ping").error->networkError(), NetworkError::ServerCertificateUntrusted);

    // The gateway's own authority named: accepted.
    const TemporaryPem gatewayAuthority("gateway-ca", identity.authorityCertificatePem);
    config->certificateAuthorityFile = gatewayAuthority.path();
    auto accepted = call(sim.baseURL() + "t/ping");
    EXPECT_FALSE(accepted.error);
    ASSERT_TRUE(accepted.dictionary);
    EXPECT_EQ(accepted.dictionary->at("ok"), true);
    // The count covers the simulator's whole life: one request after three calls means that
    // neither refused call got as far as sending.
    EXPECT_EQ(sim.recordedRequests().size(), 1u);
    sim.stop();
}
