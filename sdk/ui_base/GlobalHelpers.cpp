#include "sdk/ui_base/GlobalHelpers.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/widgets/ProgressHUD.hpp"
#include "platform/widgets/Toast.hpp"
#include "sdk/launch/Constants.hpp"

namespace vorek {

void showToastWithMessage(const std::optional<std::string>& message) {
    if (!message || message->empty()) return;
    const auto& windows = platform::Application::shared().windows();
    if (windows.empty()) return;
    platform::Toast::show(windows.front(), *message, 3.0, platform::ToastPosition::bottom);
}

std::shared_ptr<Loader> Loader::sharedInstance() {
    static const std::shared_ptr<Loader> instance = std::make_shared<Loader>();
    return instance;
}

void Loader::showLoader() { platform::ProgressHUD::show(); }
void Loader::dismissLoader() { platform::ProgressHUD::dismiss(); }

std::shared_ptr<Loader> appLoader() { return Loader::sharedInstance(); }

std::optional<platform::Data> loadJsonDataFromFile(const std::string& name) {
    auto bundle = frameworkBundle();
    if (!bundle) return std::nullopt;
    return bundle->dataForResource(name, "json");
}

std::shared_ptr<platform::Image> ImageClass::getImage(const std::string& name) {
    return platform::Image::named(name, frameworkBundle());
}

} // namespace vorek
