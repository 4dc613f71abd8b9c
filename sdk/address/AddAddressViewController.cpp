/*
 * Runs the address form screen, from building its views to handing over the finished address.
 * loadView creates the views, and viewDidLoad then starts the look-up load, applies theme and
 * layout, attaches the table, binds the streams and finally has the builder make the rows. The
 * builder and its view model are shared by the whole class: row taps come back through builder
 * callbacks that open pickers, and each accepted pick is written into the rows. A save passes the
 * form's input to the view model, whose success stream or completion decides whether the host, the
 * opener or the checkout gets the address.
 */
#include "sdk/address/AddAddressViewController.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/TextCase.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/address/CheckoutHandOff.hpp"
#include "sdk/address/MapViewController.hpp"
#include "sdk/address/cells/MapTableViewCell.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/ui_base/ScreenChrome.hpp"
#include "sdk/ui_base/SceneLoader.hpp"
#include "sdk/checkout/CheckoutHeaderView.hpp"
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/ShippingConstants.hpp"
#include "sdk/shipping/Courier.hpp"
#include "sdk/shipping/ShippingInfo.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/PickerViewController.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

PLATFORM_REGISTER_CLASS(vorek::AddAddressViewController)

namespace vorek {

/// The builder's rows; a map cell is centred on its row's place each time it is handed out, so a
/// reused cell follows its current row.
class AddAddressViewController::TableSource : public SectionTableSource {
public:
    using SectionTableSource::SectionTableSource;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath indexPath) override {
        auto cell = SectionTableSource::cellForRow(table, indexPath);
        // The cast picks out map cells; a cell of another type is returned as the base class made
        // it.
        if (auto map = std::dynamic_pointer_cast<MapTableViewCell>(cell)) map->setupMapView();
        return cell;
    }
};

AddAddressViewController::AddAddressViewController() : style(SDKInitializeModel::shared()->style) {}

// Created on the first call and kept, so the table source, the bindings and the pickers all work
// on one builder and, through it, one view model.
std::shared_ptr<AddAddressController> AddAddressViewController::controller() {
    if (!controller_) controller_ = std::make_shared<AddAddressController>();
    return controller_;
}

std::shared_ptr<AddAddressViewModel> AddAddressViewController::viewModel() { return controller()->viewModel; }

void AddAddressViewController::loadView() {
    auto chrome = makeScreenChrome("address-form-back", std::nullopt);
    const double width = chrome.root->bounds().width();
    chrome.title->accessibilityIdentifier = "address-form-title";
    // Placed from the right edge: 88 less than the width, with a button 80 wide, leaves a margin
    // of 8. On a width of 390 it spans 302 to 382.
    auto locate = std::make_shared<platform::Button>(platform::Rect(width - 88, 48, 80, 36));
    locate->setTitle(Localized::getString("use_my_location"));
    locate->accessibilityIdentifier = "address-form-locate";
    chrome.header->addSubview(locate);

    // Starts at 96 and is 60 high, so it ends at 156, which is where the table is placed below.
    // setUpScreenView changes both frames and relies on this starting layout.
    auto strip = std::make_shared<platform::View>(platform::Rect(0, 96, width, 60));
    strip->accessibilityIdentifier = "address-form-checkout-strip";
    chrome.root->addSubview(strip);

    tableView = chrome.addTable("address-form-table", 156);
    auto save = chrome.addBottomButton(Localized::getString("save_address"), "address-form-save", /*whiteTitle=*/false);
    setView(chrome.root);

    // Except for the background, these members are weak and the view tree given to setView keeps
    // the views alive. Other methods therefore lock them and skip the work when a view is gone.
    backgroundView = chrome.background;
    headerView = chrome.header;
    labelHeader = chrome.title;
    backButton = chrome.back;
    saveAddressButton = save;
    checkOutView = strip;
    auto self = sharedAs<AddAddressViewController>();
    chrome.back->addTarget(self, &AddAddressViewController::backButtonAction, platform::ControlEvent::touchUpInside);
    save->addTarget(self, &AddAddressViewController::saveAddressButtonAction, platform::ControlEvent::touchUpInside);
    locate->addTarget(self, &AddAddressViewController::locateButtonAction, platform::ControlEvent::touchUpInside);
}

void AddAddressViewController::locateButtonAction(const std::shared_ptr<platform::Object>&) { getLocation(); }

// The order matters: setUpScreenView passes the mode to the builder and setupBindings installs the
// builder's callbacks and the row observer, so all of them are in place before buildViewModels
// creates rows.
void AddAddressViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    hostRoute->send([this] { viewModel()->retriveShippingGovernorates(); });
    setupTheme();
    setUpScreenView();
    registerCells();
    setupBindings();
    // A missing type is treated as adding an address, as in setUpScreenView and in the save.
    controller()->buildViewModels(controllerType.value_or(ControllerType::addAddress), addedAddress);
}

// Works with a partial or missing style. Backgrounds are given the optional colour as it is, while
// the save title is recoloured only when there is a primary colour to use.
void AddAddressViewController::setupTheme() {
    auto primary = style ? style->primaryColor() : std::nullopt;
    auto secondary = style ? style->secondaryColor() : std::nullopt;
    if (backgroundView) backgroundView->setBackgroundColor(primary);
    if (auto l = labelHeader.lock()) l->textColor = platform::Color::white();
    if (auto b = saveAddressButton.lock()) {
        b->setBackgroundColor(secondary);
        if (primary) b->setTitleColor(*primary);
        b->layer()->cornerRadius = 15;
    }
    if (auto v = headerView.lock()) v->setBackgroundColor(primary);
}

// Adapts the common layout to the controller type and mode. A type not named here leaves the title
// as loadView made it, and a missing title label does not stop the rest of the set-up.
void AddAddressViewController::setUpScreenView() {
    const auto type = controllerType.value_or(ControllerType::addAddress);
    if (auto label = labelHeader.lock()) {
        if (type == ControllerType::addAddress) label->setText(Localized::getString("add_address_title"));
        else if (type == ControllerType::editAddress) label->setText(Localized::getString("edit_address"));
        else if (type == ControllerType::shippingAddressAnonymous || type == ControllerType::shippingAddressRegistered)
            label->setText(platform::uppercased(Localized::getString("checkout")));
    }
    controller()->mode = mode;
    // An anonymous customer's address is not stored with the gateway, so the button is labelled as
    // a submit instead of a save.
    if (mode == AddAddressMode::anonymousCustomer)
        if (auto b = saveAddressButton.lock()) b->setTitle(Localized::getString("submitButton"));

    auto strip = checkOutView.lock();
    auto table = tableView.lock();
    // Both frames are needed for the layout below, so without either view the frames stay as
    // loadView set them.
    if (!strip || !table) return;
    const bool checkout = type == ControllerType::shippingAddressAnonymous || type == ControllerType::shippingAddressRegistered;
    auto frame = strip->frame();
    strip->setAlpha(checkout ? 1 : 0);
    frame.size.height = checkout ? 60 : 0;
    strip->setFrame(frame);
    auto tableFrame = table->frame();
    // The table's bottom edge is kept while its top moves to the end of the strip. With a table at
    // 156 and 500 high, the bottom is 656; outside checkout the strip shrinks to 0 at 96, so the
    // table starts at 96 and becomes 560 high. In checkout it stays at 156 and 500.
    const double bottom = tableFrame.origin.y + tableFrame.size.height;
    tableFrame.origin.y = frame.origin.y + frame.size.height;
    tableFrame.size.height = bottom - tableFrame.origin.y;
    table->setFrame(tableFrame);
    if (!checkout) return;
    // Uses the strip's frame after resizing, placed at the strip's own origin. If no stage view
    // can be created, the strip stays empty but keeps its height.
    if (auto stage = CheckoutHeaderView::createView(CheckoutState::address)) {
        stage->setFrame(platform::Rect(0, 0, frame.size.width, frame.size.height));
        strip->addSubview(stage);
    }
}

void AddAddressViewController::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    auto builder = controller();
    // The sections are asked for through a weak reference, so the source does not keep the builder
    // alive; once the builder is gone the table sees no sections. The source itself is held in
    // source_ for the life of the screen.
    source_ = std::make_shared<TableSource>(std::weak_ptr<TableBuilder>(builder), [weak = std::weak_ptr(builder)] {
        auto b = weak.lock();
        return b ? b->sections() : SectionTableSource::Sections{};
    });
    source_->attach(*table);
}

// Connects the view model, the location model and the builder to this screen. Callbacks that need
// the screen hold it weakly, since the screen owns the builder that stores them and strong
// references would form a cycle. The observeOnMain subscriptions are tied to disposeBag_.
void AddAddressViewController::setupBindings() {
    auto model = viewModel();
    auto weak = weakAs<AddAddressViewController>();
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    // Captures the route and not the screen, so the handler needs no live controller. A null
    // failure gives an empty toast text and is still passed on to the route.
    model->error.observeOnMain([route = hostRoute](const std::shared_ptr<VorekError>& failure) {
        showToastWithMessage(failure ? failure->message().value_or("") : std::string());
        route->error(failure);
    }) | disposeBag_;
    attachToScreen(*model);
    model->rowViewModels.addObserver(true, [weak](const std::vector<std::shared_ptr<RowViewModel>>&) {
        // The reload is queued on the main queue, and the screen is locked only when the queued
        // block runs, because it may be closed in between. The emitted list is ignored, as the
        // table reads its sections from the builder.
        platform::MainQueue::shared().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto table = self->tableView.lock()) table->reloadData();
        });
    });
    auto location = controller()->locationViewModel();
    location->error.addObserver(false, [weak](const std::string&) {
        if (auto self = weak.lock())
            self->showLocationPermissionAlert(Localized::getString("Location Permissions Denied"),
                                              Localized::getString("need_location_access_message"));
    });
    // Device fixes and map picks both arrive here. Each one moves the map row first and then
    // updates the place detail for the same coordinates.
    location->location.observeOnMain([weak](const LocationModel& fix) {
        auto self = weak.lock();
        if (!self) return;
        self->controller()->updateLocationInMapView(fix.latitude, fix.longitude);
        self->controller()->updatePlaceDetail(fix.latitude, fix.longitude);
    }) | disposeBag_;
    // Exactly one success handler is attached, chosen once from the mode, so the mode must be
    // final before the view loads. An anonymous address goes to the host and the save's completion
    // closes the form; in the other case updateAddressList calls the opener and closes it.
    if (mode == AddAddressMode::anonymousCustomer)
        model->success.observeOnMain([route = hostRoute](const std::shared_ptr<AddressList>& address) {
            // The any holds a shared_ptr to AddressList, so a reader has to cast to exactly that
            // pointer type, not to AddressList.
            route->success(std::any(address));
        }) | disposeBag_;
    else
        model->success.observeOnMain([weak](const std::shared_ptr<AddressList>& address) {
            if (auto self = weak.lock()) self->updateAddressList(address);
        }) | disposeBag_;

    auto builder = controller();
    // Turns a member function into a callback without arguments that does nothing once the screen
    // is gone. The targets are virtual, and calling through the member pointer still reaches a
    // subclass's override.
    auto forward = [weak](void (AddAddressViewController::*action)()) {
        return [weak, action] {
            if (auto self = weak.lock()) ((*self).*action)();
        };
    };
    builder->showGovernorates = forward(&AddAddressViewController::showAvailableGovernorates);
    builder->showCities = forward(&AddAddressViewController::showAvailableCities);
    builder->showAreas = forward(&AddAddressViewController::showAvailableAreas);
    builder->showStreets = forward(&AddAddressViewController::showAvailableStreets);
    builder->refineLocationAction = forward(&AddAddressViewController::refineUserLocation);
    // Bound to getCouriers and not to showCouriers, because the names have to be fetched first;
    // the picker opens from that answer.
    builder->showCouriers = forward(&AddAddressViewController::getCouriers);
}

// Nothing is returned here. The outcome arrives on the location model's location or error stream,
// both observed in setupBindings.
void AddAddressViewController::getLocation() { controller()->getCurrentLocation(); }

// A place picked on the map takes the road of a device fix.
void AddAddressViewController::refineUserLocation() {
    auto map = instantiateScene<MapViewController>(StoryBoard::address, ViewControllerIdentifier::mapVC);
    if (!map) return;
    std::weak_ptr<FetchLocationViewModel> location = controller()->locationViewModel();
    // Publishing the pick on the location stream makes setupBindings handle it. An empty pick, or
    // one that comes after the location model is gone, changes nothing.
    map->callback = [location](std::optional<LocationModel> picked) {
        auto source = location.lock();
        if (source && picked) source->location.onNext(*picked);
    };
    present(map, true);
}

void AddAddressViewController::backButtonAction(const std::shared_ptr<platform::Object>&) { backButtonAction(); }

// Collects the form's input and starts the save. The view model reports failed checks on its error
// stream, and an address sent to the gateway comes back on success or error, so the completion
// below serves only the locally built addresses.
void AddAddressViewController::saveAddressButtonAction(const std::shared_ptr<platform::Object>&) {
    // Ends editing before formInput reads the rows.
    endEditing(true);
    // -1 stands for an address that has no id yet: editing one with id 42 sends 42, while adding,
    // or editing one without an id, sends -1.
    const std::int64_t addressId = addedAddress && addedAddress->id ? *addedAddress->id : -1;
    // An address the gateway saves after the host has closed the form still goes to the opener.
    viewModel()->savedWhileClosed = callback;
    auto weak = weakAs<AddAddressViewController>();
    // Saved in the address book of the launch that opened the form.
    hostRoute->record([&] {
        viewModel()->validateAddAddressFields(controller()->formInput(addressId), controllerType.value_or(ControllerType::addAddress),
                                              mode, [weak](std::shared_ptr<AddressList> address) {
                                                  auto self = weak.lock();
                                                  // A null address means the local build found a
                                                  // look-up record missing; the form then stays open.
                                                  if (!self || !address) return;
                                                  // In this mode the view model has already published
                                                  // the address on success, which is bound to the
                                                  // host, so only closing is left. The mode is tested
                                                  // before the type, so an anonymous customer does not
                                                  // go on to the checkout.
                                                  if (self->mode == AddAddressMode::anonymousCustomer) self->backButtonAction();
                                                  else if (self->controllerType == ControllerType::shippingAddressAnonymous)
                                                      self->showPaymentScreen(address);
                                              });
    });
}

// The courier is null when none has been picked, and is passed on as such.
void AddAddressViewController::showPaymentScreen(const std::shared_ptr<AddressList>& address) {
    presentCheckout(sharedAs<BaseViewController>(), address, selectedCourier);
}

void AddAddressViewController::updateAddressList(const std::shared_ptr<AddressList>& address) {
    if (callback) callback(address);
    backButtonAction();
}

namespace {
// A row that does not exist yields an empty any, the same as a row without a chosen record, so
// callers need no null check of their own.
std::any heldRecord(const std::shared_ptr<TextInputCellViewModel>& row) { return row ? row->inputCode : std::any(); }

template <class Record>
std::optional<std::string> primaryOf(const Record& r) {
    return r.namePrimaryLang;
}

// The pickers offer the primary-language names in every language; the records come from the
// ones the rows hold, not from the names they show, which are secondary-language names in an
// Arabic run. A pick is looked up by either name, and its row shows the run language's name.
template <class Record>
ShippingInfo::Names pickerEntries(const std::vector<std::shared_ptr<Record>>& records) {
    ShippingInfo::Names names;
    // Adds one entry per record in the same order, also when the primary name is missing. The
    // pointers are dereferenced unchecked, so the look-ups must not supply null records.
    for (const auto& r : records) names.push_back(primaryOf(*r));
    return names;
}
} // namespace

// Under newWay the list is flat: the picked row is an index into the view model's regions, and the
// areas are then fetched for it. The offered names come from ShippingInfo, so both lists must be
// in the same order. Otherwise the pick travels by name and needs no fetch here.
void AddAddressViewController::showAvailableGovernorates() {
    auto self = sharedAs<AddAddressViewController>();
    auto shipping = ShippingInfo::shared();
    if (viewModel()->getAddressMode == GetAddressMode::newWay) {
        PickerViewController::show(self, shipping->getRegionNames(), std::nullopt, [self](const std::string&, int row) {
            const auto& regions = self->viewModel()->regions.value();
            // The list may have changed since the picker opened. The sign is tested before the
            // cast, which would turn -1 into a huge number; with 5 regions, rows 0 to 4 pass and 5
            // is ignored.
            if (row < 0 || static_cast<std::size_t>(row) >= regions.size()) return;
            auto region = regions[row];
            self->controller()->updateGovernorate(std::optional<RegionModel>(region));
            // The lambda refers to the local region by reference, so it is valid only while this
            // pick is being handled. A region without an id is fetched as 0.
            self->hostRoute->send([&] { self->viewModel()->fetchAreas(region.id.value_or(0)); });
        });
        return;
    }
    PickerViewController::show(self, shipping->getGovernoratesNames(), std::nullopt, [self](const std::string& name, int) {
        self->controller()->updateGovernorate(std::optional<std::string>(name));
    });
}

// Under newWay the second level is areas, not cities, so this picker shows areas and its pick
// loads the districts. Otherwise it offers the cities under the governorate record held by the
// row.
void AddAddressViewController::showAvailableCities() {
    auto self = sharedAs<AddAddressViewController>();
    auto shipping = ShippingInfo::shared();
    if (viewModel()->getAddressMode == GetAddressMode::newWay) {
        auto names = shipping->getAreaNames();
        // The areas are fetched only after a region is picked. With no names to offer, no picker
        // opens.
        if (names.empty()) return;
        PickerViewController::show(self, names, std::nullopt, [self](const std::string&, int row) {
            const auto& areas = self->viewModel()->areas.value();
            if (row < 0 || static_cast<std::size_t>(row) >= areas.size()) return;
            auto area = areas[row];
            self->controller()->updateArea(std::optional<AreaModel>(area));
            self->hostRoute->send([&] { self->viewModel()->fetchDistricts(area.id.value_or(0)); });
        });
        return;
    }
    auto names = pickerEntries(shipping->citiesOf(heldRecord(controller()->governorateViewModel)));
    if (names.empty()) return;
    PickerViewController::show(self, names, std::nullopt, [self](const std::string& name, int) {
        self->controller()->updateCity(std::optional<std::string>(name));
    });
}

// Offers the third level: districts under newWay, otherwise the areas found from both the
// governorate and the city records held by the rows.
void AddAddressViewController::showAvailableAreas() {
    auto self = sharedAs<AddAddressViewController>();
    auto shipping = ShippingInfo::shared();
    if (viewModel()->getAddressMode == GetAddressMode::newWay) {
        auto names = shipping->getDistrictsNames();
        if (names.empty()) return;
        PickerViewController::show(self, names, std::nullopt, [self](const std::string&, int row) {
            const auto& districts = self->viewModel()->districts.value();
            if (row < 0 || static_cast<std::size_t>(row) >= districts.size()) return;
            // Districts are the last level of the newWay scheme, so unlike the two pickers above
            // nothing further is fetched.
            self->controller()->updateDistrict(std::optional<DistrictModel>(districts[row]));
        });
        return;
    }
    auto names = pickerEntries(
        shipping->areasOf(heldRecord(controller()->governorateViewModel), heldRecord(controller()->cityViewModel)));
    if (names.empty()) return;
    PickerViewController::show(self, names, std::nullopt, [self](const std::string& name, int) {
        self->controller()->updateArea(std::optional<std::string>(name));
    });
}

// Streets exist as a picker only outside newWay, and the look-up needs all three records above
// them. An empty result is told to the user with a toast, where the city and area pickers simply
// do not open.
void AddAddressViewController::showAvailableStreets() {
    if (viewModel()->getAddressMode == GetAddressMode::newWay) return;
    auto names = pickerEntries(ShippingInfo::shared()->streetsOf(heldRecord(controller()->governorateViewModel),
                                                                 heldRecord(controller()->cityViewModel),
                                                                 heldRecord(controller()->areaViewModel)));
    if (names.empty()) {
        showToastWithMessage("No streets are available for selected area");
        return;
    }
    auto self = sharedAs<AddAddressViewController>();
    PickerViewController::show(self, names, std::nullopt, [self](const std::string& name, int) {
        self->controller()->updateStreet(std::optional<std::string>(name));
    });
}

// Raises the same loading flag a gateway save uses, so the shared loader covers the request. The
// answer's callback holds the screen strongly and keeps it alive until the answer arrives.
void AddAddressViewController::getCouriers() {
    viewModel()->isLoading.setValue(true);
    hostRoute->send([this] {
        ShippingInfo::shared()->getCouriers([self = sharedAs<AddAddressViewController>()](std::optional<ShippingInfo::Names> names) {
            // Cleared whether or not names came back, and before the picker opens, so the loader
            // does not stay up over it.
            self->viewModel()->isLoading.setValue(false);
            self->showCouriers(names);
        });
    });
}

// The picked courier fills the courier row and is the one the checkout is opened with.
void AddAddressViewController::showCouriers(const std::optional<std::vector<std::optional<std::string>>>& names) {
    auto self = sharedAs<AddAddressViewController>();
    PickerViewController::show(self, names.value_or(ShippingInfo::Names{}), std::nullopt, [self](const std::string& name, int row) {
        // The couriers are read again at the time of the pick, not when the picker opened, so the
        // row is checked against the current list.
        auto couriers = ShippingInfo::shared()->courier().value_or(ShippingInfo::Couriers{});
        if (row < 0 || static_cast<std::size_t>(row) >= couriers.size()) return;
        self->selectedCourier = couriers[row];
        if (auto courierRow = self->controller()->courierViewModel) {
            courierRow->inputValue = name;
            courierRow->inputCode = couriers[row];
            // The courier row was changed in place and the list still holds the same pointers.
            // Setting the list to itself notifies its observer, which reloads the table.
            self->viewModel()->rowViewModels.setValue(self->viewModel()->rowViewModels.value());
        }
    });
}

} // namespace vorek
