#include "sdk/ui_base/GlobalHelpers.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/widgets/ProgressHUD.hpp"
#include "platform/widgets/Toast.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Feedback.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/LaunchRun.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace vorek {

namespace {
/// The loader and the toasts on show, each with the launch it shows for: the one the code that
/// showed it worked for (the screen the customer touched, or the answer or queued work of its
/// launch); none for code working for no launch.
struct OnShow {
    std::shared_ptr<const LaunchRun> loaderFor;
    std::vector<std::pair<std::weak_ptr<platform::ToastView>, std::shared_ptr<const LaunchRun>>> toasts;
};

OnShow& onShow() {
    static OnShow shown;
    return shown;
}
} // namespace

void showToastWithMessage(const std::optional<std::string>& message) {
    // Nothing of a launch that was closed or replaced shows, over the host's screen or another
    // launch's (see LaunchRun).
    if (!message || message->empty() || !LaunchRun::workIsLive()) return;
    const auto& windows = platform::Application::shared().windows();
    if (windows.empty()) return;
    auto toast = platform::Toast::show(windows.front(), *message, 3.0, platform::ToastPosition::bottom);
    auto& toasts = onShow().toasts;
    std::erase_if(toasts, [](const auto& shown) {
        auto view = shown.first.lock();
        return !view || !view->isShowing();
    });
    if (toast) toasts.emplace_back(toast, LaunchRun::ownerRun());
}

void dropWhatClosedLaunchesShow(const std::vector<std::shared_ptr<const LaunchRun>>& launchesShowing) {
    auto& shown = onShow();
    if (platform::ProgressHUD::isVisible() &&
        (launchesShowing.empty() || (shown.loaderFor && !shown.loaderFor->isLive())))
        platform::ProgressHUD::dismiss();
    // A closed launch's toast keeps its time over the host's screen (the customer's last message,
    // also when she closed the library herself); it goes once another launch's screen shows.
    auto toasts = std::exchange(shown.toasts, {});
    for (const auto& entry : toasts) {
        // A variable of its own, not a structured binding: clang 14 lets no lambda capture one.
        const auto& run = entry.second;
        auto view = entry.first.lock();
        if (!view || !view->isShowing()) continue;
        const bool anotherLaunchShows = std::any_of(launchesShowing.begin(), launchesShowing.end(),
                                                    [&run](const auto& showing) { return showing != run; });
        if (run && !run->isLive() && anotherLaunchShows) platform::Toast::hide(view);
        else shown.toasts.emplace_back(view, run);
    }
}

std::shared_ptr<Loader> Loader::sharedInstance() {
    static const std::shared_ptr<Loader> instance = std::make_shared<Loader>();
    return instance;
}

void Loader::showLoader() {
    if (!LaunchRun::workIsLive()) return;
    platform::ProgressHUD::show();
    onShow().loaderFor = LaunchRun::ownerRun();
}
void Loader::dismissLoader() {
    if (LaunchRun::workIsLive()) platform::ProgressHUD::dismiss();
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
