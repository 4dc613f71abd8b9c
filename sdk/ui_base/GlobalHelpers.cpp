#include "sdk/ui_base/GlobalHelpers.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/widgets/ProgressHUD.hpp"
#include "platform/widgets/Toast.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Feedback.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/RunGeneration.hpp"
#include "sdk/ui_base/HostRoute.hpp"

#include <utility>
#include <vector>

namespace vorek {

namespace {
/// Whether the running code works for a launch that was closed or replaced: nothing of it shows,
/// over the host's screen or over another launch's (see LaunchRun).
bool forAClosedLaunch() {
    const auto* owner = LaunchRun::owner();
    return owner && !owner->isLive();
}

/// Whether the launch numbered `generation` is live: the latest, its first screen not closed.
bool isLiveLaunch(std::uint64_t generation) {
    return generation == RunGeneration::latest() && HostRoute::current()->isLive();
}

/// The loader and the toasts on show, each with the launch it shows for (the one the code that
/// showed it worked for).
struct OnShow {
    std::uint64_t loaderFor = 0;
    std::vector<std::pair<std::weak_ptr<platform::ToastView>, std::uint64_t>> toasts;
};

OnShow& onShow() {
    static OnShow shown;
    return shown;
}
} // namespace

void showToastWithMessage(const std::optional<std::string>& message) {
    if (!message || message->empty() || forAClosedLaunch()) return;
    const auto& windows = platform::Application::shared().windows();
    if (windows.empty()) return;
    auto toast = platform::Toast::show(windows.front(), *message, 3.0, platform::ToastPosition::bottom);
    auto& toasts = onShow().toasts;
    std::erase_if(toasts, [](const auto& shown) {
        auto view = shown.first.lock();
        return !view || !view->isShowing();
    });
    if (toast) toasts.emplace_back(toast, RunGeneration::current());
}

void dropWhatClosedLaunchesShow(bool anyLibraryScreenShows) {
    auto& shown = onShow();
    if (platform::ProgressHUD::isVisible() && (!anyLibraryScreenShows || !isLiveLaunch(shown.loaderFor)))
        platform::ProgressHUD::dismiss();
    auto toasts = std::exchange(shown.toasts, {});
    for (auto& [weak, generation] : toasts) {
        auto view = weak.lock();
        if (!view || !view->isShowing()) continue;
        if (isLiveLaunch(generation)) shown.toasts.emplace_back(view, generation);
        else platform::Toast::hide(view);
    }
}

std::shared_ptr<Loader> Loader::sharedInstance() {
    static const std::shared_ptr<Loader> instance = std::make_shared<Loader>();
    return instance;
}

void Loader::showLoader() {
    if (forAClosedLaunch()) return;
    platform::ProgressHUD::show();
    onShow().loaderFor = RunGeneration::current();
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
