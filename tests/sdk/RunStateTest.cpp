#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

namespace {
std::shared_ptr<VorekLaunchModel> launchModel() {
    auto customer = std::make_shared<LaunchCustomerModel>("A", "a@x.example", "010");
    auto merchant = std::make_shared<LaunchMerchantModel>("M", "R", "secret");
    auto model = std::make_shared<VorekLaunchModel>(customer, merchant, ChargeItems{}, std::nullopt);
    model->setStyle(Style());
    return model;
}
} // namespace

TEST(SDKInitializeModel, FreshStateEncodesOnlyIsMock) {
    EXPECT_EQ(platform::coding::encode(SDKInitializeModel()).value().dump(), R"({"isMock":false})");
    EXPECT_FALSE(platform::coding::decode<SDKInitializeModel>(Json::object()).hasValue());
}

TEST(SDKInitializeModel, KeepsTheHostsObjectsAndCopiesTheRest) {
    auto model = launchModel();
    model->setBeId("be1");
    auto address = std::make_shared<AddressList>();
    model->setShippingAddress(address);
    auto state = SDKInitializeModel::shared();
    state->initializeLaunchSDK(model, true);
    EXPECT_TRUE(state->isMock);
    EXPECT_EQ(state->customer, model->customer());
    EXPECT_EQ(state->shippingAddress, address);
    state->customer->setCustomerEmail("typed@x.example");
    EXPECT_EQ(model->customer()->customerEmail(), "typed@x.example");
    model->setBeId("changed");
    EXPECT_EQ(state->beId, "be1");
    EXPECT_EQ(state->skipReceipt, true);
}

TEST(SDKInitializeModel, EachLaunchReplacesTheWholeRun) {
    auto first = launchModel();
    first->setShippingAddress(std::make_shared<AddressList>());
    auto state = SDKInitializeModel::shared();
    state->initializeLaunchSDK(first, false);
    state->initializeLaunchSDK(launchModel(), false);
    EXPECT_EQ(state->shippingAddress, nullptr);
    state->initializeLaunchSDK(nullptr, true);
    EXPECT_EQ(state->customer, nullptr);
    EXPECT_FALSE(state->skipCustomerInput.has_value());
    EXPECT_FALSE(state->style.has_value());
    EXPECT_TRUE(state->isMock);
}

TEST(VorekSDKConfigurationManager, ServerAddressFallsBackToTheList) {
    auto config = VorekSDKConfigurationManager::shared();
    EXPECT_EQ(config->getServerAddress(), "");
    config->loadConfigurations("http://passed/");
    EXPECT_EQ(config->getServerAddress(), "http://passed/");
    config->serverAddress = std::nullopt;  // a launch with no base URL
    EXPECT_EQ(config->getServerAddress(), "http://127.0.0.1:8080/");
    config->serverAddress = "";  // a launch with an empty base URL
    EXPECT_EQ(config->getServerAddress(), "");
    config->serverAddress = std::nullopt;
    config->setConfigurationsDictionary(Json{{"serverAddress", 5}});
    EXPECT_EQ(config->getServerAddress(), "");
}

TEST(VorekSDKConfigurationManager, LanguageAndAnonymousCustomer) {
    auto config = VorekSDKConfigurationManager::shared();
    EXPECT_EQ(config->getAppLanguage(), "EN");
    config->appLanguage = "";
    EXPECT_EQ(config->getAppLanguage(), "");
    EXPECT_TRUE(config->isAnonymousUser());
    auto model = launchModel();
    SDKInitializeModel::shared()->initializeLaunchSDK(model, false);
    EXPECT_TRUE(config->isAnonymousUser());
    model->customer()->setToken("x");
    EXPECT_FALSE(config->isAnonymousUser());
    model->customer()->setToken(std::nullopt);
    EXPECT_TRUE(config->isAnonymousUser());
    EXPECT_EQ(config->getAddressMode(), GetAddressMode::oldWay);
}
