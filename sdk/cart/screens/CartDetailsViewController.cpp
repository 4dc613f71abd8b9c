/*
 * Lays out the cart screen and connects it to its view model. Loaded or changed lines reach the
 * cartItems observer, which has the controller rebuild the sections; the sections' observer then
 * reloads the table, which reads them through the table source. Loading and error states take
 * their own paths to the loader, the toast and the host route. The views are made in loadView, and
 * viewDidLoad then themes, attaches and binds them before it asks for the lines.
 */
#include "sdk/cart/screens/CartDetailsViewController.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/ScreenChrome.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::CartDetailsViewController)

namespace vorek {

// The controller is kept after the first call because viewModel() goes through it: a new one each
// time would leave bindings and table on different carts.
std::shared_ptr<CartDetailsController> CartDetailsViewController::controller() {
    if (!controller_) controller_ = std::make_shared<CartDetailsController>();
    return controller_;
}

std::shared_ptr<CartDetailsViewModel> CartDetailsViewController::viewModel() { return controller()->viewModel; }

void CartDetailsViewController::loadView() {
    auto chrome = makeScreenChrome("cart-back", Localized::getString("my_cart"));
    const auto bounds = chrome.root->bounds();
    // The cart's own header: a narrower back button, a bold centred title.
    chrome.header->accessibilityIdentifier = "cart-header";
    chrome.back->setFrame(platform::Rect(8, 48, 60, 36));
    chrome.back->setTitle(Localized::getString("back"));
    // The title starts 76 points from the left and is 152 narrower than the screen, leaving 76 on
    // the right as well, so its text is centred on the screen. At a width of 375 it is 223 wide.
    chrome.title->setFrame(platform::Rect(76, 52, bounds.width() - 152, 28));
    chrome.title->font = platform::Font::boldSystemFont(18);
    chrome.title->textAlignment = platform::TextAlignment::center;
    tableView = chrome.addTable("cart-table");
    auto placeOrder = chrome.addBottomButton(Localized::getString("place_order"), "cart-place-order");
    // Starting 68 points above the bottom with a height of 48 leaves a 20-point margin below the
    // button.
    placeOrder->setFrame(platform::Rect(16, bounds.height() - 68, bounds.width() - 32, 48));
    setView(chrome.root);

    backgroundView = chrome.background;
    headerView = chrome.header;
    headerLabel = chrome.title;
    placeOrderButton = placeOrder;

    auto self = sharedAs<CartDetailsViewController>();
    chrome.back->addTarget(self, &CartDetailsViewController::backButtonAction, platform::ControlEvent::touchUpInside);
    placeOrder->addTarget(self, &CartDetailsViewController::placeOrderButtonAction, platform::ControlEvent::touchUpInside);
}

void CartDetailsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupTheme();
    registerCells();
    setupBindings();
    // Loading comes last, so the observers are in place before the request can change the loading
    // state, the error or the lines.
    hostRoute->send([this] { viewModel()->getCartItems(); });
}

void CartDetailsViewController::setupTheme() {
    if (backgroundView) backgroundView->setBackgroundColor(lightBackgroundColor());
    if (auto v = headerView.lock()) v->setBackgroundColor(darkBackgroundColor());
    if (auto l = headerLabel.lock()) l->textColor = customDarkTextColor();
    if (auto b = placeOrderButton.lock()) b->setBackgroundColor(themeColor());
}

void CartDetailsViewController::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    // The source's closure holds the model weakly and reads the sections afresh on each call, so
    // the table shows the current ones, or none once the model is gone.
    std::weak_ptr<CartDetailsViewModel> model = viewModel();
    source_ = std::make_shared<SectionTableSource>(controller(), [model] {
        auto m = model.lock();
        return m ? m->sectionViewModels.value() : SectionTableSource::Sections{};
    });
    source_->attach(*table);
}

void CartDetailsViewController::setupBindings() {
    auto model = viewModel();
    auto weak = weakAs<CartDetailsViewController>();
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    // The route is captured by itself, so this observer needs no reference to the screen; the
    // dispose bag ties the subscription to the screen's lifetime.
    model->error.observeOnMain([route = hostRoute](const std::shared_ptr<VorekError>& failure) {
        showToastWithMessage(failure ? failure->message() : std::nullopt);
        route->error(failure);
    }) | disposeBag_;
    // Rebuilding sets sectionViewModels but not cartItems, so this observer does not trigger
    // itself.
    model->cartItems.addObserver(true, [weak](const std::vector<CartItems>&) {
        if (auto self = weak.lock()) self->controller()->buildViewModels();
    });
    model->sectionViewModels.addObserver(true, [weak](const std::vector<std::shared_ptr<SectionViewModel>>&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) table->reloadData();
    });
}

// This overload takes the sender that the button's target needs and passes control to the base
// class version without arguments.
void CartDetailsViewController::backButtonAction(const std::shared_ptr<platform::Object>&) {
    BaseViewController::backButtonAction();
}

void CartDetailsViewController::placeOrderButtonAction(const std::shared_ptr<platform::Object>&) {}

} // namespace vorek
