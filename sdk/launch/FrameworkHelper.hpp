#pragma once
// The host app's door into the library: the two entry operations that start a checkout run, the
// mode launcher that opens one screen of the library on its own, and the two event streams on
// which every screen reports results and failures for the host.
#include "platform/rx/DisposeBag.hpp"
#include "platform/rx/PublishSubject.hpp"
#include "platform/uikit/ViewController.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/core/ThemeStyle.hpp"
#include "sdk/ui_base/HostStreams.hpp"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class HostRoute;
struct SentLaunchData;

/// Called with `success` (200) when a launch's first screen shows: the checkout, or the mode
/// launcher's screen. When the contact screen comes first, it is called at its Continue, once the
/// checkout shows over it (not when the contact screen shows), and again each time Continue shows
/// the checkout anew (after the checkout's Back).
using CompletionBlock = std::function<void(std::optional<VorekSDKStatusCode>)>;
/// Called when a screen cannot be created or shown (204), the mode launcher's account data are
/// incomplete (203), or a launch comes while a screen of an earlier one still shows (205).
using PreCompletionHandler = std::function<void(std::shared_ptr<VorekError>)>;
/// Receives every failure the screens report, and the refusal (9944) of a launch whose requests
/// would carry a cart line that is not there, or a text that is not UTF-8 (a line's, the
/// customer's name, e-mail or mobile, the merchant's order reference). Every host callback runs
/// on the main thread.
using ErrorBlock = std::function<void(std::shared_ptr<VorekError>)>;
/// Receives every result the screens report; an empty value stands for an absent one.
using SuccessHandler = std::function<void(const std::any&)>;

/// What the host hands to an entry operation or to the mode launcher.
struct LaunchParameters {
    /// The host's controller, over which the library presents its first screen.
    std::shared_ptr<platform::ViewController> on{};
    /// Not used: every presentation is animated.
    bool isAnimating = true;
    bool isMock = false;
    /// Not used.
    std::optional<std::string> customViewNib{};
    /// Used by the mode launcher only.
    std::shared_ptr<platform::ViewController> customViewController{};
    std::shared_ptr<VorekLaunchModel> launchModel{};
    std::optional<std::string> baseURL{};
    std::optional<std::string> appLanguage{};
    std::optional<std::string> currency{};
    std::shared_ptr<ThemeStyle> themeStyle{};
    bool enable3Ds = false;
    CompletionBlock completionBlock{};
    PreCompletionHandler onPreCompletionHandler{};
    ErrorBlock errorBlock{};
    SuccessHandler onSuccessHandler{};
};

class FrameworkHelper : public std::enable_shared_from_this<FrameworkHelper> {
public:
    /// The one instance, created on first use (on the main thread) and kept for the process.
    static std::shared_ptr<FrameworkHelper> shared();
    virtual ~FrameworkHelper() = default;

    virtual std::shared_ptr<platform::ViewController> baseController() const { return baseController_; }
    virtual void setBaseController(std::shared_ptr<platform::ViewController> controller) {
        baseController_ = std::move(controller);
    }

    // The entry operations may be called on any thread: a call made elsewhere is carried out on
    // the main queue, in the order made.

    /// Opens the screen of `mode` on its own, over the host's controller.
    virtual void showController(SDKMode mode, LaunchParameters parameters);
    /// An ordinary checkout: the customer-input screen first when the launch model asks for it,
    /// else the checkout at once.
    virtual void launchAnonymousSDK(LaunchParameters parameters);
    /// The AVL checkout (a card-funded transfer to a beneficiary's wallet); never shows the
    /// customer-input screen.
    virtual void launchAVL(LaunchParameters parameters);

    /// Failures that screens report for the host.
    const platform::PublishSubject<std::shared_ptr<VorekError>> error = HostStreams::error();
    /// Results that screens report for the host.
    const platform::PublishSubject<std::any> success = HostStreams::success();

private:
    /// One launch's callbacks and the route its screens report on.
    struct HostCallbacks {
        CompletionBlock completionBlock;
        PreCompletionHandler onPreCompletionHandler;
        ErrorBlock errorBlock;
        SuccessHandler onSuccessHandler;
        std::shared_ptr<HostRoute> route;
        /// The checkout this launch showed last: while it shows, another Continue of the same
        /// customer-input screen opens nothing more; once it has gone back, Continue opens a new one.
        std::shared_ptr<std::weak_ptr<platform::ViewController>> checkout =
            std::make_shared<std::weak_ptr<platform::ViewController>>();
    };
    static HostCallbacks callbacksOf(const LaunchParameters& parameters);
    /// Whether the call must wait for the main queue; when it must, `run` is queued there.
    static bool movedToMain(std::function<void()> run);

    /// Why a launch must change nothing, or none: a screen of the open run still shows.
    std::shared_ptr<VorekError> refusal(const LaunchParameters& parameters) const;
    /// Reports `refusal(parameters)` to the launch's own pre-completion callback, and launch data
    /// that its requests carry (`sent`) but no body can to its error callback; true when the
    /// launch is refused.
    bool refused(const LaunchParameters& parameters, const SentLaunchData& sent) const;

    /// The launch set-up; starts the launch's route, which `callbacks` then carries.
    void launchSetUp(const LaunchParameters& parameters, HostCallbacks& callbacks);
    virtual void navigateToPaymentScreen(bool avlMode, const HostCallbacks& callbacks);
    /// Connects the host's error and success callbacks to the streams, replacing the
    /// connections of any earlier launch; nothing when another launch has started since
    /// (from within this launch's own completion callback).
    void subscribe(const HostCallbacks& callbacks);

    void openStandard(SDKMode mode, const LaunchParameters& parameters, const HostCallbacks& callbacks);
    void openWithAccountCheck(SDKMode mode, const LaunchParameters& parameters, const HostCallbacks& callbacks);
    void openSelectAddress(const LaunchParameters& parameters, const HostCallbacks& callbacks);
    void openAddressShipping(const LaunchParameters& parameters, const HostCallbacks& callbacks);
    /// Presents `screen` as the run's first screen and reports whether it shows: 200 when it does,
    /// else 204 (the host's screen presents another, is in no window, or is absent).
    void present(const std::shared_ptr<platform::ViewController>& on,
                 const std::shared_ptr<platform::ViewController>& screen, const HostCallbacks& callbacks);
    /// Presents the host's `customViewController` in place of the library's screen (no callback);
    /// 204 when it cannot show: it is the host's `on` screen itself, or `on` presents another
    /// screen already or is in no window.
    void presentHostScreen(const LaunchParameters& parameters, const HostCallbacks& callbacks);

    /// Presents `screen` over `on` as the run's first library screen, which keeps the run open
    /// while it shows. Returns whether it shows.
    bool presentRunScreen(const std::shared_ptr<platform::ViewController>& on,
                          const std::shared_ptr<platform::ViewController>& screen);

    std::shared_ptr<platform::ViewController> baseController_;
    /// The library screen a launch presented first; the run is open while it shows.
    std::weak_ptr<platform::ViewController> runScreen_;
    platform::DisposeBag disposeBag_;
};

} // namespace vorek
