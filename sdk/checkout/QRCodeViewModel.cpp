#include "sdk/checkout/QRCodeViewModel.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/Application.hpp"
#include "sdk/core/BundleFiles.hpp"

namespace vorek {

std::optional<std::vector<AppID>> QRCodeViewModel::getAllApps() {
    auto bytes = loadJsonDataFromFile("AppBundleIds");
    if (!bytes) return std::nullopt;
    // One entry of the wrong shape spoils the whole list.
    auto apps = platform::coding::decode<std::vector<AppID>>(std::string_view(*bytes));
    if (!apps) return std::nullopt;
    return *apps;
}

void QRCodeViewModel::getInstalledApps() {
    std::vector<AppID> installed;
    if (auto apps = getAllApps()) {
        for (const auto& app : *apps) {
            // The name is the app's URL scheme; a name that makes no URL is no installed app.
            const std::string probe = app.name.value_or("") + "://app";
            if (!platform::URL::fromString(probe)) continue;
            if (platform::Application::shared().canOpenURL(probe)) installed.push_back(app);
        }
    }
    installedApps.setValue(std::move(installed));
}

} // namespace vorek
