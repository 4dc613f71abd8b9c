/*
 * Shows a charge's wallet QR code and can pass it to an installed wallet app. Loading finds the
 * installed apps and builds the table; a tap on the chooser opens a picker, and the pick is stored
 * in the view model, redraws the table and leads to navigateToWallet. That method turns the app's
 * name and the code into a URL and opens it. Callbacks hold the screen weakly, so one that arrives
 * after it is gone does nothing.
 */
#include "sdk/checkout/QRCodeViewController.hpp"

#include "platform/foundation/URLComponents.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/ui_base/PickerViewController.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::QRCodeViewController)

namespace vorek {

QRCodeViewController::QRCodeViewController() : ChargeResultViewController("qr", "qr_code_title") {}

std::shared_ptr<QRCodeController> QRCodeViewController::controller() {
    if (!controller_) controller_ = std::make_shared<QRCodeController>();
    return controller_;
}

std::shared_ptr<QRCodeViewModel> QRCodeViewController::viewModel() { return controller()->viewModel; }

void QRCodeViewController::viewDidLoad() {
    ChargeResultViewController::viewDidLoad();
    // Must come before the build, which reads installedApps to decide whether to show the chooser.
    viewModel()->getInstalledApps();
    controller()->buildViewModels();
    applyTheme(customDarkTextColor());
}

void QRCodeViewController::setupBindings() {
    ChargeResultViewController::setupBindings();
    auto model = viewModel();
    auto weak = weakAs<QRCodeViewController>();
    model->selectedAppForPayment.observeOnMain([weak](const AppID& app) {
        auto self = weak.lock();
        if (!self) return;
        // Stored before the rebuild, because the chooser row takes its text from selectedApp.
        self->viewModel()->selectedApp = app;
        self->controller()->buildViewModels();
    }) | disposeBag_;
    controller()->didSelectAvailablePaymentMehod = [weak] {
        if (auto self = weak.lock()) self->showAvailablePaymentMethods();
    };
    model->installedApps.addObserver(true, [weak](const std::vector<AppID>&) {
        if (auto self = weak.lock()) self->controller()->buildViewModels();
    });
}

// Calls the inherited overload without arguments, not itself; the using-declaration in the header
// keeps that overload visible.
void QRCodeViewController::backButtonAction(const std::shared_ptr<platform::Object>&) { backButtonAction(); }

void QRCodeViewController::doneButtonAction(const std::shared_ptr<platform::Object>&) { popToRootController(); }

void QRCodeViewController::showAvailablePaymentMethods() {
    // A copy, also captured by the callback: the picker's index then still fits the names it
    // showed, even if installedApps changes meanwhile.
    const auto apps = viewModel()->installedApps.value();
    if (apps.empty()) return;
    std::vector<std::optional<std::string>> names;
    for (const auto& app : apps) names.push_back(app.name);
    auto weak = weakAs<QRCodeViewController>();
    PickerViewController::show(sharedAs<BaseViewController>(), names, std::nullopt, [weak, apps](const std::string&, int index) {
        auto self = weak.lock();
        // The negative test must come before the cast, which would turn -1 into a huge unsigned
        // number.
        if (!self || index < 0 || static_cast<std::size_t>(index) >= apps.size()) return;
        // The subscription stores the pick (on this turn: the picker answers on the main queue)
        // before the hand-off reads it.
        self->viewModel()->selectedApp = apps[index];
        self->viewModel()->selectedAppForPayment.onNext(apps[index]);
        self->navigateToWallet();
    });
}

void QRCodeViewController::navigateToWallet() {
    const auto& app = viewModel()->selectedApp;
    // The app's name serves as the URL scheme, so an app without one cannot be opened.
    if (!app || !app->name) return;
    const auto& response = viewModel()->paymentChargeResponse;
    if (!response || !response->walletQr) return;
    auto link = walletURL(*app->name, *response->walletQr);
    if (!link) return;
    auto& application = platform::Application::shared();
    if (application.canOpenURL(*link)) application.open(*link);
}

std::optional<std::string> QRCodeViewController::walletURL(const std::string& scheme, const std::string& qrCode) {
    platform::URLComponents components;
    components.scheme = scheme;
    components.host = "";
    components.setQueryItems(std::vector<platform::URLQueryItem>{{"qrCode", qrCode}});
    // A "+" would read as a blank to many receivers: it is escaped too.
    if (auto query = components.percentEncodedQuery()) {
        // Works on the query after encoding: "a+b" becomes "a%2Bb". Putting "%2B" into the query
        // item instead would have its "%" encoded again, giving "%252B".
        std::string escaped;
        for (char c : *query) escaped += c == '+' ? std::string("%2B") : std::string(1, c);
        components.setPercentEncodedQuery(escaped);
    }
    auto url = components.url();
    // Refuses a result whose scheme is not exactly the one asked for, so the code is not sent
    // elsewhere.
    if (!url || url->scheme() != scheme) return std::nullopt;
    return url->absoluteString();
}

} // namespace vorek
