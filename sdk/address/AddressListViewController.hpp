#pragma once
// The saved-address list, the scene "AddressListViewController" of the "Address" storyboard:
// default addresses first, removal after a confirmation, adding and editing through the address
// form. The first list loaded, each address saved through the form and the list left after a
// removal go to the host.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/address/AddressListController.hpp"
#include "sdk/core/Style.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <memory>
#include <optional>

namespace vorek {

class AddressListViewController : public BaseViewController {
public:
    using BaseViewController::backButtonAction;

    std::shared_ptr<platform::View> backgroundView;
    std::weak_ptr<platform::View> headerView;
    std::weak_ptr<platform::Label> labelHeader;
    std::weak_ptr<platform::Button> backButton;
    std::weak_ptr<platform::TableView> tableView;
    std::weak_ptr<platform::Button> addAddressButton;

    virtual std::shared_ptr<AddressViewModel> viewModel();
    virtual std::shared_ptr<AddressListController> controller();
    /// The run's style, read when the screen is created.
    std::optional<Style> style;

    AddressListViewController();
    void loadView() override;
    void viewDidLoad() override;

    /// Opens the address form for `address`; the saved address goes to the host and the list is
    /// fetched again.
    virtual void editAddress(const std::shared_ptr<AddressList>& address);
    /// Asks for confirmation, then removes the address.
    virtual void showDeleteConfirmationPopUp(const std::shared_ptr<AddressList>& address);
    /// Removes the address at the gateway; a removal takes it out of the list and the rest goes to the host.
    virtual void deleteAddress(const std::shared_ptr<AddressList>& address);
    virtual void backButtonAction(const std::shared_ptr<platform::Object>& sender);
    virtual void addNewAddressButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    class TableSource;
    void setupTheme();
    void registerCells();
    void setupBindings();
    void openForm(const std::shared_ptr<AddressList>& address);

    std::shared_ptr<AddressListController> controller_;
    std::shared_ptr<TableSource> source_;
    platform::DisposeBag disposeBag_;
};

} // namespace vorek
