#pragma once
// The base of every full screen and pop-up of the library: status-bar style, the swipe-back guard
// of a navigation stack's first screen, going back, closing all of the library's screens, ending
// text entry, three alerts, the launch the screen reports for, and the progress indicator taken
// away when the library's last screen leaves the window.
#include "platform/uikit/AlertController.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/ViewController.hpp"
#include "sdk/ui_base/BaseViewModel.hpp"
#include "sdk/ui_base/HostRoute.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorek {

/// Whether going back from `controller` dismisses it (true) or pops it (false).
bool isModal(const platform::ViewController& controller);

/// An alert with buttons only.
struct AlertRequest {
    std::string title = "MyVorek";
    std::string message;
    platform::AlertStyle style = platform::AlertStyle::alert;
    /// The button titles, in order; give at least one.
    std::vector<std::string> options;
    /// Receives the index of the tapped button.
    std::function<void(int)> completion;
};

/// An alert with one text field.
struct TextFieldAlertRequest {
    std::string title = "Mirtal's Cafe";
    std::string message;
    std::string placeHolder;
    platform::KeyboardType keyBoardType = platform::KeyboardType::defaultType;
    /// Hides the typed characters (security codes, one-time passwords).
    bool isSecureTextEntry = false;
    std::vector<std::string> options;
    /// Receives the index of the tapped button and the entered text, trimmed.
    std::function<void(int, std::string)> completion;
};

class BaseViewController : public platform::ViewController, public platform::GestureRecognizerDelegate {
public:
    platform::StatusBarStyle preferredStatusBarStyle() const override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool gestureRecognizerShouldBegin(platform::GestureRecognizer& recognizer) override;
    /// Every event this screen receives (and what it queues) works for its launch (`hostRoute`).
    std::optional<std::shared_ptr<const void>> eventContext() const override;

    /// Ends text entry, then dismisses (modal) or pops this screen.
    virtual void backButtonAction();
    /// The window's root controller dismisses everything it presents.
    virtual void popToRootController();
    virtual void endEditing(bool force);
    virtual void showAlert(AlertRequest request);
    virtual void showAlertWithTextField(TextFieldAlertRequest request);
    /// The prompt that leads to the app's settings page.
    virtual void showLocationPermissionAlert(const std::string& title, const std::string& message);

    /// The launch this screen reports its results and failures for: the one current when it was
    /// created, or the one its opener hands on.
    std::shared_ptr<HostRoute> hostRoute = HostRoute::current();

    /// Hands `model` this screen's launch and whether this screen still shows, so that an answer
    /// arriving after the screen has gone reaches that launch.
    void attachToScreen(BaseViewModel& model);

    /// Whether a screen of the library is in a window.
    static bool anyLibraryScreenShows();
    /// The launches whose screens are in a window (one entry per screen).
    static std::vector<std::shared_ptr<const LaunchRun>> launchesShowing();

private:
    /// Hides the progress indicator when no screen of the library shows any more, and what a
    /// launch that was closed shows (its loader, and its toasts once another launch's screen
    /// shows): a request still running for a closed screen leaves nothing over the host's own
    /// screen or the next launch's.
    static void dropWhatClosedLaunchesShow();
};

} // namespace vorek
