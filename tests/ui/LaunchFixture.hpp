#pragma once
// A host screen in a key window, the host's callbacks recorded, and the library's scenes replaced
// by class for one test when a test needs one to exist.
#include "UiFixture.hpp"

#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/Style.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/launch/FrameworkHelper.hpp"
#include "tests/support/HostCallbacks.hpp"
#include "tests/support/SceneOverride.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <string>

using testsupport::HostCallbacks;
using testsupport::provideScene;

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
    /// The launch's gateway is a closed loopback port: what a screen asks for fails at once,
    /// without a name to look up.
    vorek::LaunchParameters parameters(std::shared_ptr<vorek::VorekLaunchModel> model, HostCallbacks& log) {
        return testsupport::hostParameters(root, std::move(model), log,
                                           "http://127.0.0.1:" + std::to_string(testsupport::closedPort()) + "/");
    }
    static std::shared_ptr<vorek::VorekLaunchModel> launchModel(bool skipCustomerInput) {
        return hostLaunchModel(skipCustomerInput);
    }
    static std::shared_ptr<vorek::FrameworkHelper> helper() { return vorek::FrameworkHelper::shared(); }
};
