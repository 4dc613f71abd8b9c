/*
 * Shows the saved addresses in a table and lets the user add, edit and remove them. viewDidLoad
 * connects the table source and the observers first and starts the fetch last. From then on data
 * moves one way: a fetch or a removal sets the view model's addresses, their observer rebuilds the
 * rows, and the rows' observer reloads the table on the main queue. What the host is told goes
 * through hostRoute, apart from what the screen shows.
 */
#include "sdk/address/AddressListViewController.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/address/AddAddressViewController.hpp"
#include "sdk/address/cells/AddressDetailCellViewModel.hpp"
#include "sdk/address/cells/AddressDetailTableViewCell.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/shipping/AddressInfo.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/ui_base/ScreenChrome.hpp"
#include "sdk/ui_base/DeletePopUpViewController.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/SceneLoader.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <algorithm>

PLATFORM_REGISTER_CLASS(vorek::AddressListViewController)

namespace vorek {

/// The builder's rows, each cell told its position, with swipe-to-delete on every row.
class AddressListViewController::TableSource : public SectionTableSource {
public:
    using SectionTableSource::SectionTableSource;
    std::function<void(int row)> onDelete;
    // The base class supplies the cell. Only an address cell has an index to set, so a cell of
    // another kind is returned as it came.
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath indexPath) override {
        auto cell = SectionTableSource::cellForRow(table, indexPath);
        if (auto detail = std::dynamic_pointer_cast<AddressDetailTableViewCell>(cell)) detail->index = indexPath.row;
        return cell;
    }
    bool canEditRow(platform::TableView&, platform::IndexPath) override { return true; }
    void commitEditing(platform::TableView&, platform::CellEditingStyle style, platform::IndexPath indexPath) override {
        // onDelete is assigned after construction and may still be empty; editing styles other
        // than delete are ignored.
        if (style == platform::CellEditingStyle::deleteStyle && onDelete) onDelete(indexPath.row);
    }
};

AddressListViewController::AddressListViewController() : style(SDKInitializeModel::shared()->style) {}

// Built on first use together with its default view model, then kept, so that the bindings, the
// table source and the fetch all work on the same two objects.
std::shared_ptr<AddressListController> AddressListViewController::controller() {
    if (!controller_) controller_ = std::make_shared<AddressListController>();
    return controller_;
}

std::shared_ptr<AddressViewModel> AddressListViewController::viewModel() { return controller()->viewModel; }

void AddressListViewController::loadView() {
    auto chrome = makeScreenChrome("address-list-back", Localized::getString("my_addresses"));
    tableView = chrome.addTable("address-list-table");
    auto add = chrome.addBottomButton(Localized::getString("add_address"), "address-list-add");
    setView(chrome.root);

    // Apart from backgroundView these members are weak: they keep no view alive and have to be
    // locked before each use.
    backgroundView = chrome.background;
    headerView = chrome.header;
    labelHeader = chrome.title;
    backButton = chrome.back;
    addAddressButton = add;
    auto self = sharedAs<AddressListViewController>();
    chrome.back->addTarget(self, &AddressListViewController::backButtonAction, platform::ControlEvent::touchUpInside);
    add->addTarget(self, &AddressListViewController::addNewAddressButtonAction, platform::ControlEvent::touchUpInside);
}

void AddressListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupTheme();
    registerCells();
    // The observers have to be in place before the request below. The error subject replays
    // nothing to a late subscriber, so a failure published earlier would reach neither the toast
    // nor the host.
    setupBindings();
    // The list reaches this launch whatever becomes of the screen (AddressViewModel).
    hostRoute->record([this] {
        viewModel()->getUserAddresses([route = hostRoute](const AddressViewModel::Addresses& list) { route->success(std::any(list)); });
    });
}

void AddressListViewController::setupTheme() {
    if (backgroundView) backgroundView->setBackgroundColor(platform::Color::white());
    // Without a style both colours are empty optionals, and they are handed to the views like
    // that; no default is chosen here.
    auto header = style ? style->headerColor() : std::nullopt;
    auto primary = style ? style->primaryColor() : std::nullopt;
    if (auto v = headerView.lock()) v->setBackgroundColor(header);
    if (auto l = labelHeader.lock()) l->textColor = customDarkTextColor();
    if (auto b = addAddressButton.lock()) {
        b->setBackgroundColor(primary);
        b->layer()->cornerRadius = 15;
    }
}

void AddressListViewController::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    auto builder = controller();
    // Both the source and its sections closure hold the builder weakly. Once the builder is gone
    // the closure returns an empty list of sections.
    source_ = std::make_shared<TableSource>(std::weak_ptr<TableBuilder>(builder), [weak = std::weak_ptr(builder)] {
        auto b = weak.lock();
        return b ? b->sections() : SectionTableSource::Sections{};
    });
    // A swipe gives only a row number, which is turned back into an address through the rows in
    // the view model, since those are in display order while addresses is not sorted. The table
    // reloads a turn after the rows change, so the number may belong to an older, longer list:
    // with two rows left, row 2 is dropped.
    source_->onDelete = [weak = weakAs<AddressListViewController>()](int row) {
        auto self = weak.lock();
        if (!self) return;
        const auto& rows = self->viewModel()->rowViewModels.value();
        if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return;
        if (auto detail = std::dynamic_pointer_cast<AddressDetailCellViewModel>(rows[row]); detail && detail->address)
            self->showDeleteConfirmationPopUp(detail->address);
    };
    source_->attach(*table);
}

void AddressListViewController::setupBindings() {
    auto model = viewModel();
    auto weak = weakAs<AddressListViewController>();
    attachToScreen(*model);
    // The loader comes from appLoader() and not from a view of this list, so the observer needs no
    // hold on the screen.
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    // A null failure or one without a message gives an empty toast text. The host is sent the
    // failure in either case, through the captured route and not through the screen.
    model->error.observeOnMain([route = hostRoute](const std::shared_ptr<VorekError>& failure) {
        showToastWithMessage(failure ? failure->message().value_or("") : std::string());
        route->error(failure);
    }) | disposeBag_;
    // The screen owns the builder, the builder owns the view model and the view model keeps this
    // observer, so a strong capture of the screen would close a circle.
    model->addresses.addObserver(true, [weak](const AddressViewModel::Addresses& list) {
        if (auto self = weak.lock()) self->controller()->buildViewModels(list);
    });
    model->rowViewModels.addObserver(true, [weak](const std::vector<std::shared_ptr<RowViewModel>>&) {
        // The table is reloaded on a later turn of the main queue. The screen and the table are
        // locked only then, so nothing happens if either has been released in the meantime.
        platform::MainQueue::shared().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto table = self->tableView.lock()) table->reloadData();
        });
    });
    // These actions are stored in the builder that the screen owns, hence the weak capture here
    // too. The position is ignored because the address itself says what to remove or edit.
    controller()->deleteAddressAction = [weak](const std::shared_ptr<AddressList>& address, int) {
        if (auto self = weak.lock()) self->showDeleteConfirmationPopUp(address);
    };
    controller()->editAddressAction = [weak](const std::shared_ptr<AddressList>& address, int) {
        if (auto self = weak.lock()) self->editAddress(address);
    };
}

// Serves both adding and editing: an address switches the form to editing and is handed to it
// before it is presented, while null leaves the form's own defaults untouched.
void AddressListViewController::openForm(const std::shared_ptr<AddressList>& address) {
    auto form = instantiateScene<AddAddressViewController>(StoryBoard::address, ViewControllerIdentifier::addAddress);
    if (!form) return;
    if (address) {
        form->controllerType = ControllerType::editAddress;
        form->addedAddress = address;
    }
    present(form, true);
    // The form this list presents keeps its callback: a strong hold on the list would make a
    // circle that no dismissal breaks, and every form opened would stay in memory with its cells.
    form->callback = [weak = weakAs<AddressListViewController>(), route = hostRoute](std::shared_ptr<AddressList> saved) {
        route->success(std::any(saved));
        // The list is fetched again on the turn after the host's callback (queued just now), so
        // that a host closing the library inside it gets no fetch: a list the host has closed
        // shows nothing more, and the queued work, which runs for this launch, sends no read once
        // it is closed.
        platform::MainQueue::shared().async([weak] {
            auto self = weak.lock();
            // A list that is no longer in a window skips the fetch. The null completion is allowed
            // because the view model tests it before calling, and it means the refreshed list
            // updates the screen without being sent to the host.
            if (self && self->isViewInWindow()) self->hostRoute->send([&] { self->viewModel()->getUserAddresses(nullptr); });
        });
    };
}

void AddressListViewController::editAddress(const std::shared_ptr<AddressList>& address) { openForm(address); }

void AddressListViewController::addNewAddressButtonAction(const std::shared_ptr<platform::Object>&) { openForm(nullptr); }

// Both the swipe and the delete button in a row end up here. The closure holds the screen and the
// address strongly, so a confirmed removal can still run if nothing else keeps the list alive.
void AddressListViewController::showDeleteConfirmationPopUp(const std::shared_ptr<AddressList>& address) {
    auto self = sharedAs<AddressListViewController>();
    DeletePopUpViewController::show(self, {.title = Localized::getString("remove_address"),
                                           .message = Localized::getString("delete_address_title"),
                                           .buttonTitle = Localized::getString("remove_address"),
                                           .didTappedButton = [self, address] { self->deleteAddress(address); }});
}

void AddressListViewController::deleteAddress(const std::shared_ptr<AddressList>& address) {
    // An address without an id cannot be named in the request, so nothing is sent. The id is
    // copied because the list is later searched by id and not by pointer: a fetch in between may
    // have replaced the address objects.
    if (!address || !address->id) return;
    const auto id = *address->id;
    // Deleted from the address book of the launch that opened the list; that launch hears the
    // new list, also when the host has closed the list since.
    hostRoute->record([&] {
        AddressInfo::shared()->deleteAddress(id, [self = sharedAs<AddressListViewController>(), id](std::any, std::shared_ptr<VorekError> failure) {
            if (failure) return;
            platform::MainQueue::shared().async([self, id] {
                // The list is copied when the queued work runs, not when the request was sent, so
                // a fetch that finished in between is taken into account. With ids 1, 2, 3 and 2
                // removed, the list 1, 3 is set and sent to the host. If the id is already gone,
                // neither happens.
                auto list = self->viewModel()->addresses.value();
                auto found = std::find_if(list.begin(), list.end(), [id](const auto& a) { return a && a->id == id; });
                if (found == list.end()) return;
                list.erase(found);
                // Setting the value is what updates the table, through the addresses observer. The
                // host receives the list in its stored order, not with the default addresses moved
                // to the front.
                self->viewModel()->addresses.setValue(list);
                self->hostRoute->success(std::any(list));
            });
        });
    });
}

// Drops the sender and calls the overload without arguments that the class takes over from
// BaseViewController.
void AddressListViewController::backButtonAction(const std::shared_ptr<platform::Object>&) { backButtonAction(); }

} // namespace vorek
