#include "sdk/launch/FrameworkHelper.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"
#include "sdk/address/AddAddressViewController.hpp"
#include "sdk/address/AddressListViewController.hpp"
#include "sdk/address/NearbyAddressViewController.hpp"
#include "sdk/card_manager/screens/AddCardViewController.hpp"
#include "sdk/card_manager/screens/SavedCardsViewController.hpp"
#include "sdk/cart/screens/CartDetailsViewController.hpp"
#include "sdk/checkout/PaymentDetailsViewController.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/launch/CustomerInputViewController.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/SendableLaunchData.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/screens/CreateVoucherViewController.hpp"
#include "sdk/loyalty/screens/MyPointsNewViewController.hpp"
#include "sdk/merchant/MerchantInfo.hpp"
#include "sdk/ui_base/HostRoute.hpp"
#include "sdk/ui_base/SceneLoader.hpp"

#include <algorithm>
#include <utility>

namespace vorek {
namespace {

std::shared_ptr<VorekError> controllerNotFound() {
    return VorekError::make(rawValue(VorekSDKStatusCode::contollerNotFound),
                            rawValue(VorekSDKStatusCodeMessages::controllerNotFound));
}

std::shared_ptr<VorekError> parameterMissing(VorekSDKStatusCodeMessages message) {
    return VorekError::make(rawValue(VorekSDKStatusCode::paramterMissing), rawValue(message));
}

/// A refusal in the customer's language (its English text is the string table's key).
std::shared_ptr<VorekError> refusalError(VorekSDKStatusCode code, VorekSDKStatusCodeMessages message) {
    return VorekError::make(rawValue(code), Localized::getString(rawValue(message)));
}

/// Whether `screen` is still in a window: presented, and not dismissed since.
bool isShowing(const std::shared_ptr<platform::ViewController>& screen) { return screen && screen->isViewInWindow(); }

/// The launch values the mode launcher's account check reads, straight from the launch model.
struct AccountValues {
    std::optional<std::string> customerMobile;
    std::optional<std::string> password;
    std::optional<std::string> merchantCode;
    std::string token;

    explicit AccountValues(const std::shared_ptr<VorekLaunchModel>& model) {
        auto customer = model ? model->customer() : nullptr;
        auto merchant = model ? model->merchant() : nullptr;
        if (customer) {
            customerMobile = customer->customerMobile();
            password = customer->password();
            token = customer->token().value_or("");
        }
        if (merchant) merchantCode = merchant->merchantCode();
    }

    /// Mobile, password and merchant code given (each may be empty) and a token of at least
    /// one character.
    bool passes() const { return customerMobile && password && merchantCode && !token.empty(); }

    /// The report of a failed check or of a screen that was not created: the first value that
    /// is absent or empty, else the missing screen.
    std::shared_ptr<VorekError> failure() const {
        auto blank = [](const std::optional<std::string>& v) { return !v || v->empty(); };
        if (blank(customerMobile)) return parameterMissing(VorekSDKStatusCodeMessages::customerMobileMissing);
        if (blank(password)) return parameterMissing(VorekSDKStatusCodeMessages::customerPasswordMissing);
        if (blank(merchantCode)) return parameterMissing(VorekSDKStatusCodeMessages::merchantCodeMissing);
        if (token.empty()) return parameterMissing(VorekSDKStatusCodeMessages::tokenMissing);
        return controllerNotFound();
    }

    /// The first absent value among mobile, password and merchant code (the token is not asked
    /// for), else the missing screen.
    std::shared_ptr<VorekError> absence() const {
        if (!customerMobile) return parameterMissing(VorekSDKStatusCodeMessages::customerMobileMissing);
        if (!password) return parameterMissing(VorekSDKStatusCodeMessages::customerPasswordMissing);
        if (!merchantCode) return parameterMissing(VorekSDKStatusCodeMessages::merchantCodeMissing);
        return controllerNotFound();
    }
};

/// What the mode launcher's screen for `mode` sends of the host's data: the checkout and the
/// shipping branch that leads to it send what every checkout sends; a card's tokenisation carries
/// the customer's e-mail and mobile, a voucher purchase her mobile. The other screens send none
/// of it in a body.
SentLaunchData sentBy(SDKMode mode) {
    switch (mode) {
    case SDKMode::choosePaymentMethod:
    case SDKMode::addressShipping:
        return SentLaunchData::checkout(true);
    case SDKMode::addCard:
    case SDKMode::savedCards:
        return {.customerEmail = true, .customerMobile = true};
    case SDKMode::myPoints:
    case SDKMode::createVoucher:
        return {.customerMobile = true};
    default:
        return {};
    }
}

/// Calls a host callback. Host code runs on the shared run, whatever launch the library works for
/// when it calls: a launch the host makes from there is a launch like any other.
template <class F, class... Args>
void call(const F& callback, Args&&... args) {
    if (!callback) return;
    LaunchRun::Outside outside;
    callback(std::forward<Args>(args)...);
}

} // namespace

std::shared_ptr<FrameworkHelper> FrameworkHelper::shared() {
    static const std::shared_ptr<FrameworkHelper> instance = [] {
        auto created = std::make_shared<FrameworkHelper>();
        platform::RunReset::registerHook("vorek.FrameworkHelper", [weak = std::weak_ptr(created)] {
            if (auto helper = weak.lock()) {
                helper->disposeBag_.disposeAll();
                helper->baseController_.reset();
                helper->runScreen_.reset();
            }
        });
        return created;
    }();
    return instance;
}

FrameworkHelper::HostCallbacks FrameworkHelper::callbacksOf(const LaunchParameters& p) {
    return {.completionBlock = p.completionBlock,
            .onPreCompletionHandler = p.onPreCompletionHandler,
            .errorBlock = p.errorBlock,
            .onSuccessHandler = p.onSuccessHandler};
}

bool FrameworkHelper::movedToMain(std::function<void()> run) {
    if (platform::MainQueue::isMainThread()) return false;
    // Screens are built, the run state is written and the host is called on the main thread
    // only; two launches from two threads are then taken one after the other, and the second
    // meets the first's screen.
    platform::MainQueue::shared().async(std::move(run));
    return true;
}

std::shared_ptr<VorekError> FrameworkHelper::refusal(const LaunchParameters&) const {
    // A second launch would replace the run state under the open screens: the order, the cart
    // and the callbacks a charge already sent reports to.
    if (isShowing(runScreen_.lock()))
        return refusalError(VorekSDKStatusCode::launchRefused, VorekSDKStatusCodeMessages::launchRefused);
    return nullptr;
}

bool FrameworkHelper::refused(const LaunchParameters& p, const SentLaunchData& sent) const {
    if (auto reason = refusal(p)) {
        call(p.onPreCompletionHandler, reason);
        return true;
    }
    // A cart line (or an add-on of one) that is not there, or a text of the order that no body can
    // carry (a line's, the customer's name, e-mail or mobile, the merchant's order reference),
    // cannot be sent: a launch whose requests carry it is refused before anything shows or is
    // sent, as an unchargeable amount is at Confirm. What a launch never sends (the cart of the
    // saved cards, points and address screens, or of the AVL transfer, which is its own one line)
    // has nothing to refuse.
    const auto& model = p.launchModel;
    if (model && holdsUnsendableData(model->chargeItems(), model->customer(), model->merchant(), sent)) {
        call(p.errorBlock, VorekError::make(rawValue(ErrorCode::invalidRequest), rawValue(ErrorMessages::invalidRequest)));
        return true;
    }
    return false;
}

bool FrameworkHelper::presentRunScreen(const std::shared_ptr<platform::ViewController>& on,
                                       const std::shared_ptr<platform::ViewController>& screen) {
    if (!on || !screen) return false;
    on->present(screen, true);
    if (!isShowing(screen)) return false;
    runScreen_ = screen;
    // The host closes the launch by closing this screen (with all it presented).
    HostRoute::current()->closesWith(screen);
    return true;
}

void FrameworkHelper::launchSetUp(const LaunchParameters& p, HostCallbacks& callbacks) {
    // A new launch leaves no host callback of an earlier one connected, also when this one
    // never gets as far as subscribing (a cancelled customer-input screen).
    disposeBag_.disposeAll();
    ThemeManager::shared()->setThemeStyle(p.themeStyle);
    auto configuration = VorekSDKConfigurationManager::shared();
    configuration->serverAddress = p.baseURL;
    configuration->appLanguage = p.appLanguage;
    configuration->currency = p.currency;
    configuration->enable3Ds = p.enable3Ds;
    SDKInitializeModel::shared()->initializeLaunchSDK(p.launchModel, p.isMock);
    setBaseController(p.on);
    callbacks.route = HostRoute::begin(p.errorBlock, p.onSuccessHandler);
}

void FrameworkHelper::launchAnonymousSDK(LaunchParameters parameters) {
    if (movedToMain([self = shared_from_this(), parameters] { self->launchAnonymousSDK(parameters); })) return;
    // An entry call acts on the shared run, whatever launch the caller's code works for.
    LaunchRun::Outside outside;
    // A contact screen first writes the e-mail and mobile the customer types over the launch's.
    auto sent = SentLaunchData::checkout(true);
    if (parameters.launchModel && !parameters.launchModel->skipCustomerInput())
        sent.customerEmail = sent.customerMobile = false;
    if (refused(parameters, sent)) return;
    auto callbacks = callbacksOf(parameters);
    launchSetUp(parameters, callbacks);
    // Without a launch model there is no answer to the question; go on as the launch model's
    // own default would.
    if (SDKInitializeModel::shared()->skipCustomerInput.value_or(true)) {
        navigateToPaymentScreen(false, callbacks);
        return;
    }
    auto input = instantiateScene<CustomerInputViewController>(StoryBoard::merchant, "CustomerInputViewController");
    if (!input) {
        subscribe(callbacks);
        call(callbacks.onPreCompletionHandler, controllerNotFound());
        return;
    }
    input->loginBtnAction = [weak = weak_from_this(), callbacks] {
        if (auto self = weak.lock()) self->navigateToPaymentScreen(false, callbacks);
    };
    setBaseController(input);
    // Nothing shows, so the customer can never go on: the launch is over.
    if (!presentRunScreen(parameters.on, input)) {
        subscribe(callbacks);
        call(callbacks.onPreCompletionHandler, controllerNotFound());
    }
}

void FrameworkHelper::launchAVL(LaunchParameters parameters) {
    if (movedToMain([self = shared_from_this(), parameters] { self->launchAVL(parameters); })) return;
    LaunchRun::Outside outside;
    // The transfer is the order's one line, which its charge builds itself; the charge carries
    // no customer name.
    auto sent = SentLaunchData::checkout(false);
    sent.customerName = false;
    if (refused(parameters, sent)) return;
    auto callbacks = callbacksOf(parameters);
    launchSetUp(parameters, callbacks);
    navigateToPaymentScreen(true, callbacks);
}

void FrameworkHelper::navigateToPaymentScreen(bool avlMode, const HostCallbacks& callbacks) {
    // A second Continue while this launch's checkout shows (a double tap) opens no second one.
    if (isShowing(callbacks.checkout->lock())) return;
    auto checkout =
        instantiateScene<PaymentDetailsViewController>(StoryBoard::merchant, ViewControllerIdentifier::paymentDetails);
    if (checkout) {
        checkout->avlMode = avlMode;
        checkout->anonymousMode = !avlMode;
        checkout->hostRoute = callbacks.route;
        auto base = baseController();
        // Over the customer-input screen, that screen already keeps the run open.
        if (base && isShowing(runScreen_.lock())) base->present(checkout, true);
        else presentRunScreen(base, checkout);
    }
    // Subscribed before the host hears of the checkout: a host that waits there, running the main
    // queue itself, hears what the checkout reports meanwhile.
    subscribe(callbacks);
    if (isShowing(checkout)) {
        *callbacks.checkout = checkout;
        call(callbacks.completionBlock, std::optional(VorekSDKStatusCode::success));
    } else {
        call(callbacks.onPreCompletionHandler, controllerNotFound());
    }
}

void FrameworkHelper::subscribe(const HostCallbacks& callbacks) {
    if (!callbacks.route || !callbacks.route->isLatestLaunch()) return;
    // Only the latest launch's callbacks hear the streams: each event reaches them once. An
    // event is bound to the launch listening when it is sent, also when the host launches again
    // before it is delivered.
    disposeBag_.disposeAll();
    error.subscribe([route = callbacks.route](const std::shared_ptr<VorekError>& value) {
        route->deliverError(value);
    }) | disposeBag_;
    success.subscribe([route = callbacks.route](const std::any& value) { route->deliverSuccess(value); }) | disposeBag_;
}

void FrameworkHelper::present(const std::shared_ptr<platform::ViewController>& on,
                              const std::shared_ptr<platform::ViewController>& screen, const HostCallbacks& callbacks) {
    if (auto library = std::dynamic_pointer_cast<BaseViewController>(screen)) library->hostRoute = callbacks.route;
    const bool shows = presentRunScreen(on, screen);
    // Subscribed before the host hears of the screen, as for the checkout.
    subscribe(callbacks);
    if (shows) call(callbacks.completionBlock, std::optional(VorekSDKStatusCode::success));
    else call(callbacks.onPreCompletionHandler, controllerNotFound());
}

void FrameworkHelper::presentHostScreen(const LaunchParameters& p, const HostCallbacks& callbacks) {
    // Presented over itself, the host's screen would never come back.
    if (!p.on || p.customViewController == p.on) {
        call(callbacks.onPreCompletionHandler, controllerNotFound());
        return;
    }
    // Like the library's own screens: one that does not come to show is reported, not left to
    // the host to wait for.
    auto root = p.on->rootParent();
    const bool free = root && !root->presentedViewController();
    p.on->present(p.customViewController, true);
    if (!free || !isShowing(p.customViewController) || root->presentedViewController() != p.customViewController)
        call(callbacks.onPreCompletionHandler, controllerNotFound());
}

void FrameworkHelper::showController(SDKMode mode, LaunchParameters parameters) {
    if (movedToMain([self = shared_from_this(), mode, parameters] { self->showController(mode, parameters); })) return;
    LaunchRun::Outside outside;
    // Only the checkout's charges and look-ups carry the cart: the checkout itself, and the
    // shipping branch that leads to it.
    if (refused(parameters, sentBy(mode))) return;
    auto callbacks = callbacksOf(parameters);
    launchSetUp(parameters, callbacks);
    switch (mode) {
    case SDKMode::addCard:
    case SDKMode::choosePaymentMethod:
    case SDKMode::addAddress:
    case SDKMode::savedCards:
    case SDKMode::myPoints:
    case SDKMode::createVoucher:
    case SDKMode::cartDetails:
        openStandard(mode, parameters, callbacks);
        break;
    case SDKMode::addressManager:
    case SDKMode::listAddresses:
        openWithAccountCheck(mode, parameters, callbacks);
        break;
    case SDKMode::selectAddress:
        openSelectAddress(parameters, callbacks);
        break;
    case SDKMode::addressShipping:
        openAddressShipping(parameters, callbacks);
        break;
    }
    subscribe(callbacks);
}

void FrameworkHelper::openStandard(SDKMode mode, const LaunchParameters& p, const HostCallbacks& callbacks) {
    // The cart screen is always the library's own.
    if (p.customViewController && mode != SDKMode::cartDetails) {
        presentHostScreen(p, callbacks);
        return;
    }
    std::shared_ptr<platform::ViewController> screen;
    switch (mode) {
    case SDKMode::addCard:
        screen = instantiateScene<AddCardViewController>(StoryBoard::cardDetails, ViewControllerIdentifier::addCard);
        break;
    case SDKMode::choosePaymentMethod:
        screen = instantiateScene<PaymentDetailsViewController>(StoryBoard::merchant,
                                                                ViewControllerIdentifier::paymentDetails);
        break;
    case SDKMode::addAddress:
        if (auto form = instantiateScene<AddAddressViewController>(StoryBoard::address,
                                                                   ViewControllerIdentifier::addAddress)) {
            form->mode = AddAddressMode::anonymousCustomer;
            screen = form;
        }
        break;
    case SDKMode::savedCards:
        screen = instantiateScene<SavedCardsViewController>(StoryBoard::cardDetails, ViewControllerIdentifier::savedCards);
        break;
    case SDKMode::myPoints:
        screen = instantiateScene<MyPointsNewViewController>(StoryBoard::myPoints, ViewControllerIdentifier::myPoints);
        break;
    case SDKMode::createVoucher:
        screen = instantiateScene<CreateVoucherViewController>(StoryBoard::createVoucher,
                                                               ViewControllerIdentifier::createVoucher);
        break;
    case SDKMode::cartDetails:
        screen = instantiateScene<CartDetailsViewController>(StoryBoard::cartDetails,
                                                             ViewControllerIdentifier::cartDetails);
        break;
    default:
        break;
    }
    if (!screen) {
        call(callbacks.onPreCompletionHandler, controllerNotFound());
        return;
    }
    present(p.on, screen, callbacks);
}

void FrameworkHelper::openWithAccountCheck(SDKMode mode, const LaunchParameters& p, const HostCallbacks& callbacks) {
    std::shared_ptr<platform::ViewController> screen;
    if (mode == SDKMode::addressManager)
        screen = instantiateScene<AddressListViewController>(StoryBoard::address, ViewControllerIdentifier::addressManager);
    else
        screen = instantiateScene<NearbyAddressViewController>(StoryBoard::address,
                                                               ViewControllerIdentifier::nearbyAddresses);
    AccountValues account(p.launchModel);
    if (!screen || !account.passes()) {
        call(callbacks.onPreCompletionHandler, account.failure());
        return;
    }
    if (p.customViewController) {
        presentHostScreen(p, callbacks);
        return;
    }
    present(p.on, screen, callbacks);
}

void FrameworkHelper::openSelectAddress(const LaunchParameters& p, const HostCallbacks& callbacks) {
    AccountValues account(p.launchModel);
    std::shared_ptr<NearbyAddressViewController> chooser;
    if (p.customViewController)
        chooser = std::dynamic_pointer_cast<NearbyAddressViewController>(p.customViewController);
    else
        chooser = instantiateScene<NearbyAddressViewController>(StoryBoard::address,
                                                                ViewControllerIdentifier::nearbyAddresses);
    if (chooser && chooser == p.on) chooser = nullptr;
    if (!chooser || !account.passes()) {
        // A host controller of another kind is reported like a screen that was not created.
        call(callbacks.onPreCompletionHandler, account.failure());
        return;
    }
    chooser->mode = NearbyAddressViewController::ProceedMode::callBack;
    present(p.on, chooser, callbacks);
}

void FrameworkHelper::openAddressShipping(const LaunchParameters& p, const HostCallbacks& callbacks) {
    AccountValues account(p.launchModel);
    if (account.token.empty()) {
        // A customer without an account: the merchant's shipping mode decides the first screen.
        // The answer decides whether this launch shows at all, so it reaches this launch also
        // once the host has launched again: then it shows nothing and hears 204, like any launch
        // whose screen cannot be shown.
        callbacks.route->record([&] {
            MerchantInfo::shared()->isMerchantSupportsShipping(
                [weak = weak_from_this(), on = p.on, callbacks](std::optional<bool> ships, std::shared_ptr<VorekError> failure) {
                    auto self = weak.lock();
                    if (!self) return;
                    if (failure) {
                        call(callbacks.errorBlock, failure);
                        return;
                    }
                    if (!callbacks.route->isLatestLaunch()) {
                        call(callbacks.onPreCompletionHandler, controllerNotFound());
                        return;
                    }
                    std::shared_ptr<platform::ViewController> screen;
                    if (ships.value_or(false)) {
                        if (auto form = instantiateScene<AddAddressViewController>(StoryBoard::address,
                                                                                   ViewControllerIdentifier::addAddress)) {
                            form->controllerType = ControllerType::shippingAddressAnonymous;
                            screen = form;
                        }
                    } else {
                        screen = instantiateScene<PaymentDetailsViewController>(StoryBoard::merchant,
                                                                                ViewControllerIdentifier::paymentDetails);
                    }
                    if (!screen) {
                        call(callbacks.onPreCompletionHandler, controllerNotFound());
                        return;
                    }
                    self->present(on, screen, callbacks);
                });
        });
        return;
    }
    std::shared_ptr<NearbyAddressViewController> chooser;
    if (p.customViewController)
        chooser = std::dynamic_pointer_cast<NearbyAddressViewController>(p.customViewController);
    else
        chooser = instantiateScene<NearbyAddressViewController>(StoryBoard::address,
                                                                ViewControllerIdentifier::nearbyAddresses);
    if (chooser && chooser == p.on) chooser = nullptr;
    if (!chooser || !account.customerMobile || !account.password || !account.merchantCode) {
        call(callbacks.onPreCompletionHandler, account.absence());
        return;
    }
    chooser->mode = NearbyAddressViewController::ProceedMode::proceedToPaymentDetails;
    present(p.on, chooser, callbacks);
}

} // namespace vorek
