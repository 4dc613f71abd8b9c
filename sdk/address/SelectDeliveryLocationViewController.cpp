/*
 * Shows the delivery-location pop-up and connects its table to the view model. The static show
 * creates the scene, hands over the opener's place, coordinate and callbacks, and only then
 * presents it. After loading, data flows one way: a change of `addresses` or a tapped row rebuilds
 * the sections, and the changed sections reload the table. Failures are shown as a toast and
 * passed to the host as well. Observers hold the screen weakly, so they do not keep it alive after
 * it is dismissed.
 */
#include "sdk/address/SelectDeliveryLocationViewController.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/SceneLoader.hpp"

PLATFORM_REGISTER_CLASS(vorek::SelectDeliveryLocationViewController)

namespace vorek {

namespace {
const std::string& kSceneIdentifier = ViewControllerIdentifier::selectdeliveryLocations;
}

void SelectDeliveryLocationViewController::show(const std::shared_ptr<BaseViewController>& over, ShowRequest request) {
    // The closure owns `over` and the request, so both last until the main queue gets to it.
    platform::MainQueue::shared().async([over, request = std::move(request)] {
        auto popUp = instantiateScene<SelectDeliveryLocationViewController>(StoryBoard::address, kSceneIdentifier);
        // Without a scene or a presenter nothing is shown, and none of the request's callbacks is
        // called.
        if (!popUp || !over) return;
        // The first viewModel() call also creates the controller that owns the model, so the state
        // can be filled in before the pop-up is shown.
        auto model = popUp->viewModel();
        model->currentPlace = request.currentPlace;
        model->currentLatitude = request.currentLatitude;
        model->currentLongitude = request.currentLongitude;
        popUp->didSelectAddress = request.didSelectAddress;
        popUp->didSelectCurrentAddress = request.didSelectCurrentAddress;
        popUp->didSelectLocationOnMap = request.didSelectLocationOnMap;
        // The qualified name selects the inherited show that presents this instance and bypasses
        // virtual dispatch.
        popUp->BaseComponentViewController::show(over);
    });
}

std::shared_ptr<SelectDeliveryLocationController> SelectDeliveryLocationViewController::controller() {
    if (!controller_) controller_ = std::make_shared<SelectDeliveryLocationController>();
    return controller_;
}

std::shared_ptr<SelectDeliveryLocationViewModel> SelectDeliveryLocationViewController::viewModel() { return controller()->viewModel; }

void SelectDeliveryLocationViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
    auto container = std::make_shared<platform::View>(platform::Rect(0, 0, 375, 360));
    container->setBackgroundColor(platform::Color::white());
    container->accessibilityIdentifier = "popup-container";
    root->addSubview(container);
    auto cross = std::make_shared<platform::Button>(platform::Rect(327, 16, 32, 32));
    cross->setImage(platform::Image::named("ic_close", frameworkBundle()));
    cross->accessibilityIdentifier = "popup-close";
    auto table = std::make_shared<platform::TableView>(platform::Rect(0, 56, 375, 300), platform::TableViewStyle::plain);
    table->accessibilityIdentifier = "delivery-location-table";
    container->addSubview(cross);
    container->addSubview(table);
    setView(root);
    setContainerView(container);
    // `tableView` is only a weak reference; the view tree keeps the table alive.
    tableView = table;
    cross->addTarget(sharedAs<SelectDeliveryLocationViewController>(), &SelectDeliveryLocationViewController::crossButtonAction,
                     platform::ControlEvent::touchUpInside);
}

void SelectDeliveryLocationViewController::viewDidLoad() {
    BaseComponentViewController::viewDidLoad();
    registerCells();
    setupBindings();
}

void SelectDeliveryLocationViewController::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    auto builder = controller();
    // The source reads the sections from the builder each time it asks for them, and gets an empty
    // list once the builder is gone.
    source_ = std::make_shared<SectionTableSource>(std::weak_ptr<TableBuilder>(builder), [weak = std::weak_ptr(builder)] {
        auto b = weak.lock();
        return b ? b->viewModel->sectionViewModels.value() : SectionTableSource::Sections{};
    });
    source_->attach(*table);
}

void SelectDeliveryLocationViewController::setupBindings() {
    auto weak = weakAs<SelectDeliveryLocationViewController>();
    auto model = viewModel();
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    // The route is taken once, when the bindings are made, and the handler owns it. A missing
    // failure or message gives an empty toast text, and the host is still told.
    model->error.observeOnMain([route = hostRoute](const std::shared_ptr<VorekError>& failure) {
        showToastWithMessage(failure ? failure->message().value_or("") : std::string());
        route->error(failure);
    }) | disposeBag_;
    model->sectionViewModels.addObserver(true, [weak](const std::vector<std::shared_ptr<SectionViewModel>>&) {
        // The reload is put off to a main queue turn, so the screen and its table are checked
        // again there and may be gone by then.
        platform::MainQueue::shared().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto table = self->tableView.lock()) table->reloadData();
        });
    });
    // Rebuilding sets `sectionViewModels`, which in turn triggers the reload above.
    model->addresses.addObserver(true, [weak](const std::vector<std::shared_ptr<AddressList>>&) {
        if (auto self = weak.lock()) self->controller()->buildViewModels();
    });
    model->selectedAddress.observeOnMain([weak](const std::shared_ptr<AddressList>& address) {
        auto self = weak.lock();
        if (!self) return;
        // The choice must be stored before the build, because the rows read it to decide which one
        // is marked. The opener is told last, when the new sections are already published. This
        // handler does not close the pop-up itself.
        self->viewModel()->selectedAddressValue = address;
        self->controller()->buildViewModels();
        if (self->didSelectCurrentAddress) self->didSelectCurrentAddress(address);
    }) | disposeBag_;
    controller()->didSelectLocationOnMap = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The pop-up is told to close before the opener's callback runs, so that the callback can
        // move on to the map.
        self->crossTapped(nullptr);
        if (self->didSelectLocationOnMap) self->didSelectLocationOnMap();
    };
}

void SelectDeliveryLocationViewController::crossButtonAction(const std::shared_ptr<platform::Object>& sender) { crossTapped(sender); }

} // namespace vorek
