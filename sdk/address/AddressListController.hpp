#pragma once
// The saved-address list's table builder: one row per address, default addresses first (the
// gateway's order kept within each group), each row numbered by its position.
#include "sdk/address/AddressViewModel.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <functional>
#include <memory>

namespace vorek {

class AddressListController : public TableBuilder {
public:
    using AddressAction = std::function<void(const std::shared_ptr<AddressList>&, int)>;

    explicit AddressListController(std::shared_ptr<AddressViewModel> viewModel = std::make_shared<AddressViewModel>());

    const std::shared_ptr<AddressViewModel> viewModel;
    /// Set by the screen; read at the moment of a row's tap.
    AddressAction editAddressAction;
    AddressAction deleteAddressAction;

    /// Replaces the view model's rows with rows for `addressList`.
    using TableBuilder::buildViewModels;
    virtual void buildViewModels(const AddressViewModel::Addresses& addressList);
    /// The table's one section, without a header.
    virtual std::vector<std::shared_ptr<SectionViewModel>> sections() const;
};

} // namespace vorek
