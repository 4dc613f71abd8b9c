#include "sdk/cart/screens/CartDetailsViewController.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::CartDetailsViewController)

namespace vorek {

std::shared_ptr<CartDetailsController> CartDetailsViewController::controller() {
    if (!controller_) controller_ = std::make_shared<CartDetailsController>();
    return controller_;
}

std::shared_ptr<CartDetailsViewModel> CartDetailsViewController::viewModel() { return controller()->viewModel; }

void CartDetailsViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
    const auto bounds = root->bounds();
    auto background = std::make_shared<platform::View>(bounds);

    auto header = std::make_shared<platform::View>(platform::Rect(0, 0, bounds.width(), 96));
    header->accessibilityIdentifier = "cart-header";
    auto back = std::make_shared<platform::Button>(platform::Rect(8, 48, 60, 36));
    back->setTitle(Localized::getString("back"));
    back->accessibilityIdentifier = "cart-back";
    auto title = std::make_shared<platform::Label>(platform::Rect(76, 52, bounds.width() - 152, 28));
    title->setText(Localized::getString("my_cart"));
    title->font = platform::Font::boldSystemFont(18);
    title->textAlignment = platform::TextAlignment::center;
    header->addSubview(back);
    header->addSubview(title);

    auto table = std::make_shared<platform::TableView>(
        platform::Rect(0, 96, bounds.width(), bounds.height() - 96 - 80), platform::TableViewStyle::plain);
    table->accessibilityIdentifier = "cart-table";
    auto placeOrder = std::make_shared<platform::Button>(platform::Rect(16, bounds.height() - 68, bounds.width() - 32, 48));
    placeOrder->setTitle(Localized::getString("place_order"));
    placeOrder->setTitleColor(platform::Color::white());
    placeOrder->accessibilityIdentifier = "cart-place-order";

    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{background, header, table, placeOrder})
        root->addSubview(v);
    setView(root);
    backgroundView = background;
    headerView = header;
    headerLabel = title;
    tableView = table;
    placeOrderButton = placeOrder;

    auto self = sharedAs<CartDetailsViewController>();
    back->addTarget(self, &CartDetailsViewController::backButtonAction, platform::ControlEvent::touchUpInside);
    placeOrder->addTarget(self, &CartDetailsViewController::placeOrderButtonAction, platform::ControlEvent::touchUpInside);
}

void CartDetailsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupTheme();
    registerCells();
    setupBindings();
    viewModel()->getCartItems();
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
    model->error.observeOnMain([](const std::shared_ptr<VorekError>& failure) {
        showToastWithMessage(failure ? failure->message() : std::nullopt);
        HostStreams::error().onNext(failure);
    }) | disposeBag_;
    model->cartItems.addObserver(true, [weak](const std::vector<CartItems>&) {
        if (auto self = weak.lock()) self->controller()->buildViewModels();
    });
    model->sectionViewModels.addObserver(true, [weak](const std::vector<std::shared_ptr<SectionViewModel>>&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) table->reloadData();
    });
}

void CartDetailsViewController::backButtonAction(const std::shared_ptr<platform::Object>&) {
    BaseViewController::backButtonAction();
}

void CartDetailsViewController::placeOrderButtonAction(const std::shared_ptr<platform::Object>&) {}

} // namespace vorek
