#pragma once
// A host screen in a key window, the host's callbacks recorded, and the library's not-yet-built
// screens made available for one test when a test needs one to exist.
#include "UiFixture.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/FileIO.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "sdk/launch/FrameworkHelper.hpp"

#include <unistd.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

struct HostCallbackLog {
    std::vector<std::optional<vorek::VorekSDKStatusCode>> completions;
    std::vector<std::shared_ptr<vorek::VorekError>> preCompletions;
    std::vector<std::shared_ptr<vorek::VorekError>> errors;
    std::vector<std::any> successes;
    std::size_t total() const { return completions.size() + preCompletions.size() + errors.size() + successes.size(); }
};

/// Launch parameters over `on` whose callbacks write into `log`.
inline vorek::LaunchParameters hostParameters(std::shared_ptr<platform::ViewController> on,
                                              std::shared_ptr<vorek::VorekLaunchModel> model, HostCallbackLog& log,
                                              std::string baseURL = "http://gateway.test/") {
    return {.on = std::move(on),
            .launchModel = std::move(model),
            .baseURL = std::move(baseURL),
            .appLanguage = std::string("EN"),
            .currency = std::string("EGP"),
            .completionBlock = [&log](auto status) { log.completions.push_back(status); },
            .onPreCompletionHandler = [&log](auto error) { log.preCompletions.push_back(error); },
            .errorBlock = [&log](auto error) { log.errors.push_back(error); },
            .onSuccessHandler = [&log](const std::any& value) { log.successes.push_back(value); }};
}

/// Makes the scene exist for this test, built as class T. The library's bundle is replaced, for
/// this test, by a fresh copy of it whose storyboard gains the scene (the storyboards of the
/// later screens do not exist yet).
template <class T>
void provideScene(const std::string& storyboard, const std::string& identifier) {
    namespace fs = std::filesystem;
    struct TemporaryFolder {
        fs::path path = fs::temp_directory_path() / ("vorek-bundle-" + std::to_string(::getpid()));
        ~TemporaryFolder() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static const TemporaryFolder folder;
    const fs::path& copy = folder.path;
    auto bundle = vorek::frameworkBundle();
    ASSERT_TRUE(bundle);
    if (fs::path(bundle->bundlePath()) != copy) {
        fs::remove_all(copy);
        fs::copy(bundle->bundlePath(), copy, fs::copy_options::recursive);
        platform::Bundle::registerBundle(platform::Bundle::atPath(copy.string()));
    }
    const auto file = copy / (storyboard + ".storyboard");
    platform::Json board = platform::Json{{"scenes", platform::Json::object()}};
    if (auto text = platform::readFileBytes(file.string())) board = platform::Json::parse(*text);
    board["scenes"][identifier] = identifier + "ForTest";
    ASSERT_TRUE(platform::writeFileBytes(file.string(), board.dump()));
    platform::ClassRegistry::shared().overrideClass<T>(identifier + "ForTest");
}

/// A launch model with a customer (name only: empty password and token) and a merchant.
inline std::shared_ptr<vorek::VorekLaunchModel> hostLaunchModel(bool skipCustomerInput,
                                                                const std::string& merchantCode = "M1") {
    auto customer = std::make_shared<vorek::LaunchCustomerModel>("Mona", std::nullopt, std::nullopt);
    auto merchant = std::make_shared<vorek::LaunchMerchantModel>(merchantCode, "ORDER-1", "secret");
    auto model = std::make_shared<vorek::VorekLaunchModel>(customer, merchant, std::nullopt, std::nullopt);
    model->setSkipCustomerInput(skipCustomerInput);
    model->setStyle(vorek::Style());
    return model;
}

class LaunchFixture : public UiFixture {
protected:
    vorek::LaunchParameters parameters(std::shared_ptr<vorek::VorekLaunchModel> model, HostCallbackLog& log) {
        return hostParameters(root, std::move(model), log);
    }
    static std::shared_ptr<vorek::VorekLaunchModel> launchModel(bool skipCustomerInput) {
        return hostLaunchModel(skipCustomerInput);
    }
    static std::shared_ptr<vorek::FrameworkHelper> helper() { return vorek::FrameworkHelper::shared(); }
};
