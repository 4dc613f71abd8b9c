/*
 * Runs the shared life cycle of the library's screens: going back, the swipe-back guard, the
 * alerts, and clearing what closed launches still show. The appearance callbacks feed one sweep,
 * which walks the view trees of the application's windows, collects the launch of each library
 * screen found there, and hands that list to the namespace-level function that does the clearing.
 * Going back asks `isModal` whether to dismiss or pop. View models are tied to their screen
 * through `attachToScreen`, which gives them the route and a check for whether the screen still
 * shows.
 */
#include "sdk/ui_base/BaseViewController.hpp"

#include "platform/uikit/Application.hpp"
#include "platform/uikit/NavigationController.hpp"
#include "platform/uikit/TabBarController.hpp"
#include "platform/uikit/Window.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/core/Extensions.hpp"

namespace vorek {

// The order of the checks decides the answer. A controller above the first position of its
// navigation stack is popped even when the whole stack was presented: with [A, B] presented, B
// gives false at once, while A falls through to the presentation checks.
bool isModal(const platform::ViewController& controller) {
    auto nav = controller.navigationController();
    if (nav) {
        const auto& stack = nav->viewControllers();
        for (std::size_t i = 1; i < stack.size(); ++i) {
            if (stack[i].get() == &controller) return false;
        }
    }
    if (controller.presentingViewController()) return true;
    // With no navigation controller there is no stack to pop from, so dismissing is the only way
    // back.
    if (!nav) return true;
    if (auto presenter = nav->presentingViewController(); presenter && presenter->presentedViewController() == nav) return true;
    if (auto tab = controller.tabBarController()) {
        if (std::dynamic_pointer_cast<platform::TabBarController>(tab->presentingViewController())) return true;
    }
    return false;
}

platform::StatusBarStyle BaseViewController::preferredStatusBarStyle() const { return platform::StatusBarStyle::darkContent; }

void BaseViewController::viewDidLoad() { platform::ViewController::viewDidLoad(); }

void BaseViewController::viewWillAppear(bool animated) {
    platform::ViewController::viewWillAppear(animated);
    auto nav = navigationController();
    if (!nav) return;
    const auto& gesture = nav->interactivePopGestureRecognizer();
    if (!gesture) return;
    // Only a stack of one screen gets this screen as the gesture's delegate, which then refuses
    // the swipe in `gestureRecognizerShouldBegin`. With more screens the delegate is cleared, or a
    // refusal left from the first screen would block swiping back from the others.
    if (nav->viewControllers().size() == 1) gesture->setDelegate(sharedAs<BaseViewController>());
    else gesture->setDelegate({});
    gesture->setEnabled(true);
}

namespace {

// Depth-first walk that adds an entry for a screen even when it has no route. That entry is null,
// and it must stay in the list because `anyLibraryScreenShows` judges by whether the list is
// empty.
void collectLibraryScreens(const std::shared_ptr<platform::View>& view, std::vector<std::shared_ptr<const LaunchRun>>& runs) {
    if (auto screen = std::dynamic_pointer_cast<BaseViewController>(view->owningViewController()))
        runs.push_back(screen->hostRoute ? screen->hostRoute->run() : nullptr);
    for (const auto& sub : view->subviews()) collectLibraryScreens(sub, runs);
}

} // namespace

std::vector<std::shared_ptr<const LaunchRun>> BaseViewController::launchesShowing() {
    std::vector<std::shared_ptr<const LaunchRun>> runs;
    for (const auto& window : platform::Application::shared().windows())
        if (window) collectLibraryScreens(window, runs);
    return runs;
}

bool BaseViewController::anyLibraryScreenShows() { return !launchesShowing().empty(); }

// The `vorek::` qualifier is needed: inside the class the plain name finds this member, which
// takes no arguments, and hides the free function.
void BaseViewController::dropWhatClosedLaunchesShow() { vorek::dropWhatClosedLaunchesShow(launchesShowing()); }

std::optional<std::shared_ptr<const void>> BaseViewController::eventContext() const {
    return LaunchRun::eventContext(hostRoute ? hostRoute->run() : nullptr);
}

void BaseViewController::viewDidAppear(bool animated) {
    platform::ViewController::viewDidAppear(animated);
    // A screen of this launch shows now: what a closed launch still shows goes.
    dropWhatClosedLaunchesShow();
}

void BaseViewController::viewWillDisappear(bool animated) {
    platform::ViewController::viewWillDisappear(animated);
    // The screen leaves the window right after this call; by the next turn it is gone.
    platform::MainQueue::shared().async(&BaseViewController::dropWhatClosedLaunchesShow);
}

void BaseViewController::viewDidDisappear(bool animated) {
    platform::ViewController::viewDidDisappear(animated);
    dropWhatClosedLaunchesShow();
}

// Refuses only the navigation controller's own pop gesture, and only while this screen's view is
// in a window; other recognizers may begin. It doesn't look at the stack's depth, so it relies on
// `viewWillAppear` making this screen the delegate just for a stack of one.
bool BaseViewController::gestureRecognizerShouldBegin(platform::GestureRecognizer& recognizer) {
    auto nav = navigationController();
    if (!nav || nav->interactivePopGestureRecognizer().get() != &recognizer) return true;
    if (!isViewLoaded() || !viewIfLoaded()->window()) return true;
    return false;
}

void BaseViewController::backButtonAction() {
    view()->endEditing(true);
    if (isModal(*this)) {
        dismiss(true);
        return;
    }
    if (auto nav = navigationController()) nav->popViewController(true);
}

void BaseViewController::popToRootController() {
    // The loaded check comes first because `viewIfLoaded()` is dereferenced. A screen that isn't
    // loaded or isn't in a window does nothing here. Despite the method's name no navigation stack
    // is popped: the root controller only dismisses, and only if it presents something.
    auto window = isViewLoaded() ? viewIfLoaded()->window() : nullptr;
    if (!window) return;
    if (auto root = window->rootViewController()) {
        if (root->presentedViewController()) root->dismiss(true);
    }
}

void BaseViewController::endEditing(bool force) { view()->endEditing(force); }

void BaseViewController::showAlert(AlertRequest request) {
    auto alert = platform::AlertController::create(request.title, request.message, request.style);
    // The buttons' handlers share one completion, and each keeps its own index: with options "Yes"
    // and "No", tapping "No" passes 1. An empty completion is allowed and is checked at the tap.
    auto completion = std::make_shared<std::function<void(int)>>(std::move(request.completion));
    for (std::size_t i = 0; i < request.options.size(); ++i) {
        alert->addAction(platform::AlertAction::make(request.options[i], platform::AlertActionStyle::defaultStyle,
                                                     [completion, i](platform::AlertAction&) {
                                                         if (*completion) (*completion)(static_cast<int>(i));
                                                     }));
    }
    present(alert, true);
}

void BaseViewController::showAlertWithTextField(TextFieldAlertRequest request) {
    auto alert = platform::AlertController::create(request.title, request.message, platform::AlertStyle::alert);
    alert->addTextField([&](platform::TextField& field) {
        field.placeholder = request.placeHolder;
        field.keyboardType = request.keyBoardType;
        field.isSecureTextEntry = request.isSecureTextEntry;
    });
    auto completion = std::make_shared<std::function<void(int, std::string)>>(std::move(request.completion));
    // The handlers hold the alert weakly, because the alert keeps its actions and a strong capture
    // would form a cycle. If the alert has gone by the tap, or has no field, the completion still
    // runs with an empty string.
    std::weak_ptr<platform::AlertController> weakAlert = alert;
    for (std::size_t i = 0; i < request.options.size(); ++i) {
        alert->addAction(platform::AlertAction::make(
            request.options[i], platform::AlertActionStyle::defaultStyle, [completion, weakAlert, i](platform::AlertAction&) {
                std::string text;
                if (auto a = weakAlert.lock(); a && !a->textFields().empty()) text = a->textFields().front()->text();
                if (*completion) (*completion)(static_cast<int>(i), trim(text));
            }));
    }
    present(alert, true);
}

void BaseViewController::showLocationPermissionAlert(const std::string& title, const std::string& message) {
    auto alert = platform::AlertController::create(title, message, platform::AlertStyle::alert);
    alert->addAction(platform::AlertAction::make(Localized::getString("Cancel"), platform::AlertActionStyle::cancel));
    // Only this button has a handler; cancelling does nothing beyond closing the alert.
    alert->addAction(platform::AlertAction::make(Localized::getString("Settings"), platform::AlertActionStyle::defaultStyle,
                                                 [](platform::AlertAction&) {
                                                     auto& app = platform::Application::shared();
                                                     std::string url = platform::Application::openSettingsURLString;
                                                     if (app.canOpenURL(url)) app.open(url);
                                                 }));
    present(alert, true);
}

// The route is copied now, so a route given to the screen later doesn't reach the model; call this
// after the opener has handed its route on. The check holds the screen weakly, so the model
// doesn't keep it alive, and a destroyed screen reads as not showing, which makes `screenGone()`
// true.
void BaseViewController::attachToScreen(BaseViewModel& model) {
    model.hostRoute = hostRoute;
    model.isOnScreen = [weak = weakAs<BaseViewController>()] {
        auto self = weak.lock();
        return self && self->isViewInWindow();
    };
}

} // namespace vorek
