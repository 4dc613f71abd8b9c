#include "sdk/ui_base/GlobalHelpers.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/widgets/ProgressHUD.hpp"
#include "platform/widgets/Toast.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Feedback.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/LaunchRun.hpp"

namespace vorek {

namespace {
/// Whether the running code handles an answer of a launch that was closed or replaced: nothing of
/// it shows, over the host's screen or over another launch's (see LaunchRun).
bool forAClosedLaunch() {
    const auto* owner = LaunchRun::owner();
    return owner && !owner->isLive();
}
} // namespace

void showToastWithMessage(const std::optional<std::string>& message) {
    if (!message || message->empty() || forAClosedLaunch()) return;
    const auto& windows = platform::Application::shared().windows();
    if (windows.empty()) return;
    platform::Toast::show(windows.front(), *message, 3.0, platform::ToastPosition::bottom);
}

std::shared_ptr<Loader> Loader::sharedInstance() {
    static const std::shared_ptr<Loader> instance = std::make_shared<Loader>();
    return instance;
}

void Loader::showLoader() {
    if (!forAClosedLaunch()) platform::ProgressHUD::show();
}
void Loader::dismissLoader() {
    if (!forAClosedLaunch()) platform::ProgressHUD::dismiss();
}

std::shared_ptr<Loader> appLoader() { return Loader::sharedInstance(); }

namespace {

// The services' loader and toasts are this layer's.
class UiFeedback final : public Feedback {
public:
    void showLoader() override { appLoader()->showLoader(); }
    void dismissLoader() override { appLoader()->dismissLoader(); }
    void showToast(const std::optional<std::string>& message) override { showToastWithMessage(message); }
};

const bool uiFeedbackInstalled = [] {
    installFeedback(std::make_shared<UiFeedback>());
    return true;
}();

} // namespace

std::shared_ptr<platform::Image> ImageClass::getImage(const std::string& name) {
    return platform::Image::named(name, frameworkBundle());
}

} // namespace vorek
