// Shared main of every test binary: the main thread owns the main queue, and every test starts
// from a clean run (queued work dropped, the library's singletons reset through their hooks).
// Every console line of every test is scanned for the simulator fixture's secrets (card numbers,
// secure keys, tokens, one-time codes): a line that shows one fails the test that wrote it. So
// does the library's "*** LAUNCH ***" line: a request sent outside every launch while one runs,
// whose answer would be handled for whichever launch is current when it lands (sdk/core/LaunchRun).
#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/api/SecretMasking.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {
class CleanRun : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        platform::MainQueue::shared().reset();
        platform::RunReset::resetAll();
    }
};

void collectSecrets(const platform::Json& json, std::vector<std::string>& out) {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (vorek::SecretMasking::isSecretName(it.key()) && it->is_string() && it->get<std::string>().size() >= 6)
                out.push_back(it->get<std::string>());
            collectSecrets(it.value(), out);
        }
    } else if (json.is_array()) {
        for (const auto& element : json) collectSecrets(element, out);
    }
}

std::vector<std::string> fixtureSecrets() {
    std::vector<std::string> secrets;
#ifdef VOREK_SIM_DATA_DIR
    for (const char* file : {"seed.json", "loyalty.json", "shipping.json"}) {
        std::ifstream in(std::string(VOREK_SIM_DATA_DIR) + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        platform::Json json = platform::coding::parseJson(text.str());
        if (!json.is_discarded()) collectSecrets(json, secrets);
    }
#endif
    return secrets;
}
} // namespace

int main(int argc, char** argv) {
    platform::MainQueue::shared();  // this thread runs the queue in every test: it is the main thread
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanRun);
    static const std::vector<std::string> secrets = fixtureSecrets();
    platform::Console::setObserver([](const std::string& line) {
        if (line.rfind("*** LAUNCH ***", 0) == 0) ADD_FAILURE() << "handled outside its launch: " << line;
        for (const auto& secret : secrets)
            if (line.find(secret) != std::string::npos) ADD_FAILURE() << "the console shows a secret (" << secret << "): " << line;
    });
    return RUN_ALL_TESTS();
}
