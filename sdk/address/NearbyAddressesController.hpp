#pragma once
// The address chooser's table builder: the saved addresses (default ones first, the chosen one
// marked) under a "saved addresses" header, then an empty section whose header adds an address.
#include "sdk/address/FetchLocationViewModel.hpp"
#include "sdk/address/NearbyAddressesViewModel.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <functional>
#include <memory>

namespace vorek {

class NearbyAddressCellViewModel;

class NearbyAddressesController : public TableBuilder, public std::enable_shared_from_this<NearbyAddressesController> {
public:
    explicit NearbyAddressesController(std::shared_ptr<NearbyAddressesViewModel> viewModel =
                                           std::make_shared<NearbyAddressesViewModel>());

    const std::shared_ptr<NearbyAddressesViewModel> viewModel;
    /// Set by the screen; read at the moment of the tap.
    std::function<void()> addAddressAction;
    std::function<void(std::shared_ptr<AddressList>)> didSelectAddress;
    /// Made on first use, then kept.
    virtual std::shared_ptr<FetchLocationViewModel> locationViewModel();

    void buildViewModels() override;
    std::shared_ptr<platform::View> sectionView(const std::shared_ptr<SectionViewModel>& section) override;
    virtual void getCurrentLocation();
    virtual SectionModel getSavedAddressSectionModel() const;
    virtual std::vector<std::shared_ptr<RowViewModel>> getSavedAddressList(const NearbyAddressesViewModel::Addresses& addressList);
    virtual SectionModel getaddNewAddressSectionModel() const;

private:
    std::shared_ptr<FetchLocationViewModel> locationViewModel_;
};

} // namespace vorek
