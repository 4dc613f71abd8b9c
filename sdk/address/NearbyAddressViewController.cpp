/*
 * Shows the customer's addresses and takes the chosen one onward: back to the host in `callBack`
 * mode, otherwise to the checkout. In `proceedToPaymentDetails` mode, choosing an address also
 * fetches its couriers, and the customer may have to pick a courier and then a delivery option.
 * `courierRequired_` records that a courier is needed before checkout, and `checkoutOnCourier_`
 * that Done was pressed and is waiting for one. Pop-ups follow one another through
 * afterClosingPopUp, which holds the next step until the current one has gone.
 */
#include "sdk/address/NearbyAddressViewController.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/address/AddAddressViewController.hpp"
#include "sdk/address/CheckoutHandOff.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/shipping/ShippingInfo.hpp"
#include "sdk/ui_base/ScreenChrome.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/BaseComponentViewController.hpp"
#include "sdk/ui_base/PickerViewController.hpp"
#include "sdk/ui_base/SceneLoader.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <utility>

PLATFORM_REGISTER_CLASS(vorek::NearbyAddressViewController)

namespace vorek {

NearbyAddressViewController::NearbyAddressViewController() : style(SDKInitializeModel::shared()->style) {}

std::shared_ptr<NearbyAddressesController> NearbyAddressViewController::controller() {
    if (!controller_) controller_ = std::make_shared<NearbyAddressesController>();
    return controller_;
}

std::shared_ptr<NearbyAddressesViewModel> NearbyAddressViewController::viewModel() { return controller()->viewModel; }

void NearbyAddressViewController::loadView() {
    auto chrome = makeScreenChrome("address-chooser-back", Localized::getString("delivery_address"));
    tableView = chrome.addTable("address-chooser-table");
    auto done = chrome.addBottomButton(Localized::getString("done"), "address-chooser-done");
    setView(chrome.root);

    backgroundView = chrome.background;
    headerView = chrome.header;
    labelHeader = chrome.title;
    doneButton = done;
    auto self = sharedAs<NearbyAddressViewController>();
    chrome.back->addTarget(self, &NearbyAddressViewController::backButtonAction, platform::ControlEvent::touchUpInside);
    done->addTarget(self, &NearbyAddressViewController::doneButtonAction, platform::ControlEvent::touchUpInside);
}

void NearbyAddressViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupTheme();
    registerCells();
    // The bindings come before the request, so that its loading state, failure and addresses find
    // their observers in place.
    setupBindings();
    hostRoute->send([this] {
        // The handler holds the route, not the screen, so the host can be given the list without
        // this screen being kept alive. The std::any wraps the Addresses type itself, and a
        // receiver has to cast to exactly that type.
        viewModel()->getUserAddresses([route = hostRoute](const NearbyAddressesViewModel::Addresses& list) {
            route->success(std::any(list));
        });
    });
    // `mode` is optional; while it is unset this comparison is false and the button keeps its
    // "done" title.
    if (mode == ProceedMode::callBack)
        if (auto b = doneButton.lock()) b->setTitle("Continue");
}

void NearbyAddressViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    controller()->getCurrentLocation();
    // Each appearance forgets the chosen courier. As `courierRequired_` is left alone, pressing
    // Done after coming back asks for a courier again.
    viewModel()->selectedCourier = nullptr;
}

void NearbyAddressViewController::setupTheme() {
    if (backgroundView) backgroundView->setBackgroundColor(platform::Color::white());
    // With no style, both colours stay empty and are passed on that way.
    auto header = style ? style->headerColor() : std::nullopt;
    auto primary = style ? style->primaryColor() : std::nullopt;
    if (auto v = headerView.lock()) v->setBackgroundColor(header);
    if (auto l = labelHeader.lock()) l->textColor = customDarkTextColor();
    if (auto b = doneButton.lock()) {
        b->setBackgroundColor(primary);
        b->layer()->cornerRadius = 15;
    }
}

void NearbyAddressViewController::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    auto builder = controller();
    source_ = std::make_shared<SectionTableSource>(std::weak_ptr<TableBuilder>(builder), [weak = std::weak_ptr(builder)] {
        auto b = weak.lock();
        // The table reads the sections from the view model on demand, so a reload after
        // `sectionViewModels` changes is enough to show the new rows.
        return b ? b->viewModel->sectionViewModels.value() : SectionTableSource::Sections{};
    });
    source_->attach(*table);
}

void NearbyAddressViewController::setupBindings() {
    auto model = viewModel();
    auto weak = weakAs<NearbyAddressViewController>();
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    // A failure is both shown to the customer and reported to the host. A null failure shows an
    // empty text but is still passed to the route.
    model->error.observeOnMain([route = hostRoute](const std::shared_ptr<VorekError>& failure) {
        showToastWithMessage(failure ? failure->message().value_or("") : std::string());
        route->error(failure);
    }) | disposeBag_;
    model->addresses.addObserver(true, [weak](const NearbyAddressesViewModel::Addresses&) {
        if (auto self = weak.lock()) self->controller()->buildViewModels();
    });
    model->sectionViewModels.addObserver(true, [weak](const std::vector<std::shared_ptr<SectionViewModel>>&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) table->reloadData();
    });
    // The controller stores these two callbacks and the screen owns the controller, so they hold
    // the screen weakly to avoid a cycle.
    controller()->addAddressAction = [weak] {
        if (auto self = weak.lock()) self->addNewAddressAction();
    };
    controller()->didSelectAddress = [weak](std::shared_ptr<AddressList> address) {
        if (auto self = weak.lock()) self->selectAddressAction(address);
    };
    auto location = controller()->locationViewModel();
    location->error.addObserver(false, [weak](const std::string&) {
        if (auto self = weak.lock())
            self->showLocationPermissionAlert(Localized::getString("Location Permissions Denied"),
                                              Localized::getString("need_location_access_message"));
    });
    location->location.observeOnMain([weak](const LocationModel& fix) {
        if (auto self = weak.lock()) self->viewModel()->location = fix;
    }) | disposeBag_;
}

void NearbyAddressViewController::backButtonAction(const std::shared_ptr<platform::Object>&) { backButtonAction(); }

void NearbyAddressViewController::doneButtonAction(const std::shared_ptr<platform::Object>&) {
    // Without a mode, Done does nothing. In `callBack` mode a missing address is ignored silently,
    // and a chosen one goes to the host before the screen closes. In the other modes an address
    // with no id or a negative id, such as -1, only brings up a message; id 0 passes.
    if (!mode) return;
    auto address = viewModel()->selectedAddress;
    if (*mode == ProceedMode::callBack) {
        if (!address) return;
        hostRoute->success(std::any(address));
        backButtonAction();
        return;
    }
    if (!address || !address->id || *address->id < 0) {
        showToastWithMessage(Localized::getString("emptyAddress"));
        return;
    }
    if (courierRequired_ && !viewModel()->selectedCourier) {
        // Asked as when the address was chosen; the checkout opens once an option is picked.
        checkoutOnCourier_ = true;
        getCouriersPerAddress(address);
        return;
    }
    presentCheckout(sharedAs<BaseViewController>(), address, viewModel()->selectedCourier);
}

void NearbyAddressViewController::courierChosen() {
    // Reads the flag and clears it in one step, so one press of Done opens at most one checkout.
    // When the courier was picked right after choosing an address, the flag is false and the
    // choice is merely kept for a later Done.
    if (!std::exchange(checkoutOnCourier_, false)) return;
    // After the picker has gone, so that the checkout is presented over the chooser itself.
    afterClosingPopUp([self = sharedAs<NearbyAddressViewController>()] {
        presentCheckout(self, self->viewModel()->selectedAddress, self->viewModel()->selectedCourier);
    });
}

void NearbyAddressViewController::addNewAddressAction() {
    auto form = instantiateScene<AddAddressViewController>(StoryBoard::address, ViewControllerIdentifier::addAddress);
    if (!form) return;
    present(form, true);
    // Held weakly, as the form this screen presents keeps the callback (see AddressListViewController).
    form->callback = [weak = weakAs<NearbyAddressViewController>()](std::shared_ptr<AddressList>) {
        // The null handler means that this reload refreshes the list on screen without sending it
        // to the host a second time, unlike the first load in viewDidLoad.
        if (auto self = weak.lock()) self->hostRoute->send([&] { self->viewModel()->getUserAddresses(nullptr); });
    };
}

// Choosing another address drops the courier chosen for the earlier one.
void NearbyAddressViewController::selectAddressAction(const std::shared_ptr<AddressList>& address) {
    viewModel()->selectedAddress = address;
    viewModel()->selectedCourier = nullptr;
    // Both flags are reset before the couriers are requested, because the reply may set
    // `courierRequired_` again. The rows are rebuilt last, when the new selection is already
    // stored.
    courierRequired_ = false;
    checkoutOnCourier_ = false;
    if (mode == ProceedMode::proceedToPaymentDetails) getCouriersPerAddress(address);
    controller()->buildViewModels();
}

void NearbyAddressViewController::getCouriersPerAddress(const std::shared_ptr<AddressList>& model) {
    viewModel()->isLoading.setValue(true);
    // The couriers of the launch that opened the chooser: its merchant and its customer's token.
    hostRoute->send([&] {
        ShippingInfo::shared()->getCouriersPerAddress(
            model, [self = sharedAs<NearbyAddressViewController>()](std::optional<std::vector<std::shared_ptr<Courier>>> couriers) {
                self->viewModel()->isLoading.setValue(false);
                const auto count = couriers ? couriers->size() : 0;
                if (count == 0) return;
                // A choice is offered only where there is one. One courier with one option is
                // taken without asking; one courier with three options, or two couriers, opens the
                // picker. No courier, or a single one without options, leaves `courierRequired_`
                // as it was: false after a fresh selection, so Done goes on without a courier.
                if (count == 1) {
                    const auto& only = couriers->front();
                    const auto options = only && only->deliveryDataModelObjects ? only->deliveryDataModelObjects->size() : 0;
                    if (options == 0) return;
                    self->courierRequired_ = true;
                    if (options == 1) {
                        self->viewModel()->selectedCourier = only;
                        self->courierChosen();
                        return;
                    }
                }
                self->courierRequired_ = true;
                self->showCouriers(couriers);
            });
    });
}

std::shared_ptr<Courier> NearbyAddressViewController::getCourierByName(const std::string& name) {
    // Searches the list held by ShippingInfo, not the one given to showCouriers. The match is
    // exact and the first one wins; null means no list or no such name.
    auto couriers = ShippingInfo::shared()->addressCourier();
    if (!couriers) return nullptr;
    for (const auto& courier : *couriers)
        if (courier && courier->name && *courier->name == name) return courier;
    return nullptr;
}

std::shared_ptr<DeliveryDataModel> NearbyAddressViewController::getDeliveryByName(const std::string& name,
                                                                                  const std::shared_ptr<Courier>& courier) {
    if (!courier || !courier->deliveryDataModelObjects) return nullptr;
    for (const auto& option : *courier->deliveryDataModelObjects)
        if (option && option->name && *option->name == name) return option;
    return nullptr;
}

void NearbyAddressViewController::showCouriers(const std::optional<std::vector<std::shared_ptr<Courier>>>& couriers) {
    if (!couriers) return;
    // This is the screen's own `selectedCourier`, the courier picked in the first step. The view
    // model's member of the same name is set only once the delivery option is known too.
    selectedCourier = nullptr;
    std::vector<std::optional<std::string>> names;
    // A null courier still adds an empty entry, so the names keep the positions of the list. The
    // picker's index is ignored, though: the choice is found again by name.
    for (const auto& courier : *couriers) names.push_back(courier ? courier->name : std::nullopt);
    auto self = sharedAs<NearbyAddressViewController>();
    PickerViewController::show(self, names, std::nullopt, [self](const std::string& name, int) {
        self->selectedCourier = self->getCourierByName(name);
        // The courier picker reports while it is still closing: the option picker opens once it has gone.
        self->afterClosingPopUp([self] {
            self->showCouriersDeliveries(self->selectedCourier ? self->selectedCourier->deliveryDataModelObjects : std::nullopt);
        });
    });
}

void NearbyAddressViewController::afterClosingPopUp(std::function<void()> action) {
    auto closing = std::dynamic_pointer_cast<BaseComponentViewController>(presentedViewController());
    // With no pop-up of this kind presented, the action runs at once, within this call.
    if (!closing) return action();
    // A pop-up has a single dismiss completion, so the one already set is taken into the new
    // closure and run first; plain replacement would lose it.
    closing->setDismissCompletion([earlier = closing->dismissCompletion(), action = std::move(action)] {
        if (earlier) earlier();
        action();
    });
}

std::string NearbyAddressViewController::deliveryOptionText(const DeliveryDataModel& option) {
    // showCouriersDeliveries takes this text apart again to recover the name, so the " - "
    // separator must stay the same in both places.
    return option.name.value_or("") + " - " + decimalDescription(option.shippingFees.value_or(0)) + " EGP";
}

void NearbyAddressViewController::showCouriersDeliveries(const std::optional<std::vector<std::shared_ptr<DeliveryDataModel>>>& deliveries) {
    if (!deliveries) return;
    std::vector<std::optional<std::string>> options;
    for (const auto& option : *deliveries)
        if (option && option->shippingFees && option->name) options.push_back(deliveryOptionText(*option));
    auto self = sharedAs<NearbyAddressViewController>();
    PickerItemViewController::show(self, options, std::nullopt, [self](const std::string& text, int) {
        // The last separator is used because a name may contain one itself: "Express - City - 50
        // EGP" gives "Express - City", where the first separator would give only "Express".
        auto separator = text.rfind(" - ");
        auto name = separator == std::string::npos ? text : text.substr(0, separator);
        auto picked = self->selectedCourier;
        if (!picked) return;
        std::vector<std::shared_ptr<DeliveryDataModel>> chosen;
        if (auto option = self->getDeliveryByName(name, picked)) chosen.push_back(option);
        // A new courier is built with just the chosen option, so the one held by ShippingInfo
        // keeps its full list for the next time the pickers open. It must be stored before
        // courierChosen, which may go on to the checkout and read it.
        self->viewModel()->selectedCourier =
            std::make_shared<Courier>(picked->code.value_or(""), picked->name.value_or(""), std::move(chosen));
        self->courierChosen();
    });
}

} // namespace vorek
