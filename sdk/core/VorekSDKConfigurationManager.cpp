/*
 * Holds the library-wide settings and answers questions about them. shared() picks the object: the
 * configuration of the launch in scope if there is one, else a single process-wide instance. The
 * getters for address and language ask shared() again instead of using their own object, so their
 * answer follows the launch in scope. When the property list is the source of the address,
 * loadConfigurations has to run before the address is read.
 */
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/maps/MapServices.hpp"
#include "platform/maps/PlacesClient.hpp"
#include "platform/widgets/KeyboardManager.hpp"
#include "platform/widgets/ProgressHUD.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/Keys.hpp"

#include <nlohmann/json.hpp>

namespace vorek {

std::shared_ptr<VorekSDKConfigurationManager> VorekSDKConfigurationManager::shared() {
    // A request built for a launch reads the settings that launch gave (see LaunchRun).
    if (const auto* run = LaunchRun::inScope()) return run->configuration();
    static const std::shared_ptr<VorekSDKConfigurationManager> instance = [] {
        auto created = std::make_shared<VorekSDKConfigurationManager>();
        // The hook holds a weak pointer, so registering it does not extend the manager's life. A
        // reset keeps the same object and changes its values, so pointers held elsewhere stay
        // valid.
        platform::RunReset::registerHook("vorek.VorekSDKConfigurationManager", [weak = std::weak_ptr(created)] {
            if (auto manager = weak.lock()) {
                manager->setConfigurationsDictionary(platform::Json::object());
                manager->serverAddress.reset();
                manager->appLanguage.reset();
                manager->currency.reset();
                manager->enable3Ds = false;
            }
        });
        return created;
    }();
    return instance;
}

VorekSDKConfigurationManager::VorekSDKConfigurationManager()
    : configurationsDictionary_(std::make_shared<const platform::Json>(platform::Json::object())) {}

platform::Json VorekSDKConfigurationManager::configurationsDictionary() const { return *configurationsDictionary_; }

void VorekSDKConfigurationManager::setConfigurationsDictionary(const platform::Json& dictionary) {
    // A new document replaces the old one instead of being edited in place, so a reader that
    // already copied the pointer keeps a consistent old version.
    configurationsDictionary_ = std::make_shared<const platform::Json>(dictionary);
}

void VorekSDKConfigurationManager::loadConfigurations(std::optional<std::string> address) {
    shared()->serverAddress = std::move(address);
    platform::ProgressHUD::setDefaultMaskType(platform::ProgressHUD::MaskType::black);
    platform::PlacesClient::provideAPIKey(Keys::Google());
    platform::MapServices::provideAPIKey(Keys::Google());
    platform::KeyboardManager::shared().enable = true;

    auto bundle = frameworkBundle();
    auto path = bundle ? bundle->pathForResource("Configuration", "plist") : std::nullopt;
    // Leaving early keeps the dictionary as it was; the address and the map keys above are already
    // set by then.
    if (!path) return;
    auto list = platform::PropertyList::readFile(*path);
    // A list that is not a dictionary counts as missing.
    if (!list || !list->is_object()) return;
    setConfigurationsDictionary(*list);
}

std::string VorekSDKConfigurationManager::getServerAddress() const {
    auto self = shared();
    if (self->serverAddress) return *self->serverAddress;
    // The copied pointer keeps this document alive while the iterator into it is in use, even if
    // the dictionary is replaced meanwhile.
    auto dictionary = self->configurationsDictionary_;
    auto it = dictionary->find(ConfigurationFileKeys::serverAddress);
    // Without the type check, get would throw on a number or other non-text entry; such an entry
    // gives the empty text instead.
    if (it != dictionary->end() && it->is_string()) return it->get<std::string>();
    return {};
}

std::string VorekSDKConfigurationManager::getAppLanguage() const {
    auto self = shared();
    return self->appLanguage.value_or(AppLanguage::English);
}

bool VorekSDKConfigurationManager::isAnonymousUser() const {
    auto customer = SDKInitializeModel::shared()->customer;
    // The order matters, as each test guards the next: the token is read only from a customer that
    // exists, and its length only from a token that is present.
    return !customer || !customer->token() || customer->token()->empty();
}

} // namespace vorek
