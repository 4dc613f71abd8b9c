/*
 * Builds the map screen in code and ties it to its controller and view model. Each appearance asks
 * for the device's position; a fix is stored in the view model, centres the map and unlocks the
 * search. Typed text goes to the view model, whose new suggestions rebuild the rows and show or
 * hide the results panel. A coordinate arriving on `resultLocation` goes to `callback`, then the
 * screen closes. The views must exist before viewDidLoad wires them, and the bindings before
 * viewDidAppear asks for a position.
 */
#include "sdk/address/MapViewController.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/address/SelectDeliveryLocationViewController.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/ShippingConstants.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::MapViewController)

namespace vorek {

// Made once and then kept, so the table source, the observers and the text handlers all work on
// one controller and, through it, one view model. A second instance would leave the observers
// listening to a model that nothing updates.
std::shared_ptr<MapController> MapViewController::controller() {
    if (!controller_) controller_ = std::make_shared<MapController>();
    return controller_;
}

std::shared_ptr<MapViewModel> MapViewController::viewModel() { return controller()->viewModel; }

void MapViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
    const double width = root->bounds().width();
    const double height = root->bounds().height();
    auto background = std::make_shared<platform::View>(root->bounds());
    root->addSubview(background);
    backgroundView = background;

    auto header = std::make_shared<platform::View>(platform::Rect(0, 0, width, 96));
    auto cancel = std::make_shared<platform::Button>(platform::Rect(8, 48, 72, 36));
    cancel->setTitle(Localized::getString("Cancel"));
    cancel->accessibilityIdentifier = "map-cancel";
    auto search = std::make_shared<platform::TextField>(platform::Rect(88, 48, width - 96, 36));
    search->placeholder = Localized::getString("search_address");
    search->accessibilityIdentifier = "map-search";
    search->clearButtonMode = platform::TextFieldViewMode::whileEditing;
    header->addSubview(cancel);
    header->addSubview(search);
    root->addSubview(header);

    auto map = std::make_shared<platform::MapView>(platform::Rect(0, 96, width, height - 96));
    map->accessibilityIdentifier = "map-view";
    root->addSubview(map);
    // The pin's bottom edge, not its middle, sits on the centre of the map. On a 390 by 844 screen
    // the map spans y 96 to 844 with its centre at (195, 470); the pin starts at (179, 438) and,
    // being 32 high, ends at y 470.
    auto pin = std::make_shared<platform::ImageView>(platform::Rect(width / 2 - 16, 96 + (height - 96) / 2 - 32, 32, 32));
    root->addSubview(pin);
    // Opens the delivery-location pop-up over the map.
    auto deliveryLocations = std::make_shared<platform::Button>(platform::Rect(16, height - 72, width - 32, 48));
    deliveryLocations->setTitle(Localized::getString("delivery_address"));
    deliveryLocations->accessibilityIdentifier = "map-delivery-locations";
    root->addSubview(deliveryLocations);
    // Added after the map and the pin so that the suggestions lie in front of them. The frame
    // starts at 96, right under the header.
    auto results = std::make_shared<platform::View>(platform::Rect(0, 96, width, 300));
    results->accessibilityIdentifier = "map-results";
    auto table = std::make_shared<platform::TableView>(results->bounds(), platform::TableViewStyle::plain);
    table->accessibilityIdentifier = "map-results-table";
    results->addSubview(table);
    root->addSubview(results);
    setView(root);

    // These members are weak: the view tree owns the views. Each one has to be added under the
    // root, and the root handed to setView, before the local pointers go out of scope; otherwise
    // the member would be empty and the code that locks it would quietly do nothing.
    headerView = header;
    cancelButton = cancel;
    mapView = map;
    marker = pin;
    textFieldSearchAddress = search;
    viewResults = results;
    tableView = table;
    auto self = sharedAs<MapViewController>();
    cancel->addTarget(self, &MapViewController::cancelButtonAction, platform::ControlEvent::touchUpInside);
    deliveryLocations->addTarget(self, &MapViewController::deliveryLocationsButtonAction, platform::ControlEvent::touchUpInside);
}

void MapViewController::deliveryLocationsButtonAction(const std::shared_ptr<platform::Object>&) { showDeliveryLocations(); }

void MapViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto field = textFieldSearchAddress.lock()) {
        // Two separate routes from one field: the delegate answers the clear button and the return
        // key, while the editingChanged target receives the edits that start a search.
        field->setDelegate(std::weak_ptr<platform::TextFieldDelegate>(sharedAs<MapViewController>()));
        field->addTarget(sharedAs<MapViewController>(), &MapViewController::textFieldDidChange, platform::ControlEvent::editingChanged);
    }
    // The table gets its source before setupBindings adds the observers that reload it.
    registerCells();
    setupTheme();
    setupBindings();
}

void MapViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    controller()->getCurrentLocation();
}

void MapViewController::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    auto builder = controller();
    // Both the source and its closure hold the controller weakly; once it is gone the table is
    // given no sections. The screen keeps the source itself in `source_`.
    source_ = std::make_shared<SectionTableSource>(std::weak_ptr<TableBuilder>(builder), [weak = std::weak_ptr(builder)] {
        auto b = weak.lock();
        return b ? b->sections() : SectionTableSource::Sections{};
    });
    source_->attach(*table);
}

void MapViewController::setupTheme() {
    if (backgroundView) backgroundView->setBackgroundColor(lightBackgroundColor());
    if (auto v = headerView.lock()) v->setBackgroundColor(darkBackgroundColor());
}

void MapViewController::setupBindings() {
    // The observers hold the screen weakly. The screen owns the controller, which owns the view
    // model they are attached to, so a strong pointer here would close a cycle and the screen
    // would never be freed.
    auto weak = weakAs<MapViewController>();
    auto model = viewModel();
    controller()->locationViewModel()->error.addObserver(false, [weak](const std::string&) {
        if (auto self = weak.lock())
            self->showLocationPermissionAlert(Localized::getString("Location Permissions Denied"),
                                              Localized::getString("need_location_access_message"));
    });
    model->rowViewModels.addObserver(true, [weak](const std::vector<std::shared_ptr<RowViewModel>>&) {
        // The reload is queued on the main queue rather than run inside the change. The screen may
        // close in between, so the weak pointer is locked only when the queued block runs.
        platform::MainQueue::shared().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto table = self->tableView.lock()) table->reloadData();
        });
    });
    model->addresses.addObserver(true, [weak](const MapViewModel::Suggestions&) {
        auto self = weak.lock();
        if (!self) return;
        // Rows first, panel second: the rows already match the new list when the panel becomes
        // visible.
        self->controller()->buildViewModels();
        self->checkForSearchResults();
    });
    controller()->locationViewModel()->location.observeOnMain([weak](const LocationModel& fix) {
        auto self = weak.lock();
        if (!self) return;
        auto m = self->viewModel();
        // The fix must be stored before setupMapView, which reads it back from the view model to
        // place the camera. The two coordinates set next are what textFieldDidChange checks before
        // it allows a search.
        m->location = fix;
        self->setupMapView();
        m->currentLatitude = fix.latitude;
        m->currentLongitude = fix.longitude;
        self->controller()->updatePlaceDetail(fix.latitude, fix.longitude);
    }) | disposeBag_;
    model->resultLocation.observeOnMain([weak](const LocationModel& picked) {
        auto self = weak.lock();
        if (!self) return;
        // The callback runs while the screen is still up; closing comes after it.
        if (self->callback) self->callback(picked);
        self->cancelButtonAction(nullptr);
    }) | disposeBag_;
}

void MapViewController::checkForSearchResults() {
    // The panel is hidden through its alpha alone and stays in the view tree, so `viewResults` and
    // `tableView` remain valid while there are no suggestions.
    if (auto panel = viewResults.lock()) panel->setAlpha(viewModel()->addresses.value().empty() ? 0 : 1);
}

void MapViewController::setupMapView() {
    auto map = mapView.lock();
    if (!map) return;
    // With no fix stored yet, the camera takes the coordinate of a default-built LocationModel.
    auto fix = viewModel()->location.value_or(LocationModel{});
    auto camera = platform::CameraPosition::camera(fix.latitude, fix.longitude, MapHelper::zoom);
    map->setCamera(camera);
    map->myLocationEnabled = true;
    map->settings.myLocationButton = false;
    map->settings.compassButton = false;
    // The style file is optional: without the bundle or the file, the map keeps the style it has.
    if (auto bundle = frameworkBundle())
        if (auto path = bundle->pathForResource("coordinates", "json")) map->mapStyle = platform::MapStyle::withContentsOfFile(*path);
    map->animateToCameraPosition(camera);
}

void MapViewController::textFieldDidChange(const std::shared_ptr<platform::Object>&) {
    auto field = textFieldSearchAddress.lock();
    auto model = viewModel();
    // This tests whether a coordinate is present, not whether it is non-zero, so a device on the
    // equator (latitude 0) can still search. Before the first fix the keyboard is closed and a
    // message explains why.
    if (!model->currentLatitude || !model->currentLongitude) {
        if (field) field->resignFirstResponder();
        showToastWithMessage(Localized::getString("need_location_access_message"));
        return;
    }
    auto text = trim(field ? field->text() : std::string());
    if (text.empty()) {
        // Blank text sends no request. Setting an empty list runs the observer from setupBindings,
        // which rebuilds the rows and hides the panel.
        model->addresses.setValue({});
        return;
    }
    model->searchPlaceWithText(model->currentLatitude, model->currentLongitude, text);
}

void MapViewController::touchesBegan(const platform::TouchSet& touches, platform::Event* event) {
    BaseViewController::touchesBegan(touches, event);
    endEditing(true);
}

bool MapViewController::textFieldShouldClear(platform::TextField&) {
    viewModel()->addresses.setValue({});
    return true;
}

bool MapViewController::textFieldShouldReturn(platform::TextField& field) {
    // Return only closes the keyboard; the search has already been started by the edits
    // themselves.
    field.resignFirstResponder();
    return true;
}

// The sender is not used and may be null: the `resultLocation` observer calls this directly to
// close the screen.
void MapViewController::cancelButtonAction(const std::shared_ptr<platform::Object>&) {
    endEditing(true);
    backButtonAction();
}

void MapViewController::showDeliveryLocations() {
    auto model = viewModel();
    auto weak = weakAs<MapViewController>();
    SelectDeliveryLocationViewController::show(
        sharedAs<BaseViewController>(),
        {.currentPlace = model->currentPlace,
         .currentLatitude = model->currentLatitude,
         .currentLongitude = model->currentLongitude,
         .didSelectAddress = [](std::shared_ptr<AddressList>) {},
         .didSelectCurrentAddress = [weak](std::shared_ptr<AddressList>) {
             // Asks for a new fix; the answer comes back through the location observer in
             // setupBindings, which moves the map and looks the place up again.
             if (auto self = weak.lock()) self->controller()->locationViewModel()->getUserCurrentLocation();
         },
         .didSelectLocationOnMap = [] {}});
}

} // namespace vorek
